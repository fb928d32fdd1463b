/*
 * Spawns an item near a device when a scene calls on it, at a limited rate. The call passes a
 * cooldown check, runs a one-step sequence and ends in the subclass's Spawn, which settles the
 * place. Barrels and lamps try random spots until one is clear, while dynamite and supports go
 * straight onto the device's own grid cell.
 */
#include "game/items/item_specials.h"

#include "engine/physics/physics.h"
#include "game/grid/level_grid.h"

namespace Tarnwick {
namespace {

constexpr float kLampHeight = 0.5f;

}  // namespace

void ItemSpecial::Describe(Description<ItemSpecial>& self) {
    self.Field("cooldown", &ItemSpecial::cooldown);
    self.Operation("OnCall", &ItemSpecial::OnCall);
}

void ItemSpecial::OnCall() {
    // With the default cooldown of 1, a call accepted at 5.0 shuts out others up to and including
    // 6.0. The time is noted before Spawn runs, so a search that finds no spot costs a cooldown
    // too.
    if (Time().Now() <= lastTime + cooldown) return;
    lastTime = Time().Now();
    Run(OnExecute());
}

Sequence ItemSpecial::OnExecute() {
    Spawn();
    co_return;
}

void ScatteringSpecial::Describe(Description<ScatteringSpecial>& self) {
    self.Base<ItemSpecial>();
    self.Field("attemptLimit", &ScatteringSpecial::attemptLimit);
    self.Field("checkRadius", &ScatteringSpecial::checkRadius);
}

void ScatteringSpecial::SpawnClearOf(LayerMask obstacles, Ref<SceneObject> item, float height) const {
    for (int attempt = 0; attempt < attemptLimit; ++attempt) {
        const Vec2 offset = Random().InsideCircle();
        const Vec3 spot = WithY(Position(), height) + Vec3(offset.x, 0, offset.y);
        // For a lamp, height 0.5 and the default radius of 0.3 test the space from 0.2 to 0.8.
        // After attemptLimit blocked spots nothing is placed.
        if (!Physics().OverlapSphere(spot, checkRadius, obstacles).empty()) continue;
        Instantiate(item, {spot, Quat()});
        return;
    }
}

void SpecialBarrel::Describe(Description<SpecialBarrel>& self) {
    self.Base<ScatteringSpecial>();
    self.Field("barrelPrefab", &SpecialBarrel::barrelPrefab);
    self.Field("blastMask", &SpecialBarrel::blastMask);
}

void SpecialLamp::Describe(Description<SpecialLamp>& self) {
    self.Base<ScatteringSpecial>();
    self.Field("lampPrefab", &SpecialLamp::lampPrefab);
    self.Field("placementMask", &SpecialLamp::placementMask);
}

void SpecialLamp::Spawn() {
    SpawnClearOf(placementMask, lampPrefab, kLampHeight);
}

void SpecialDynamite::Describe(Description<SpecialDynamite>& self) {
    self.Base<ItemSpecial>();
    self.Field("dynamitePrefab", &SpecialDynamite::dynamitePrefab);
}

void SpecialDynamite::Spawn() {
    Instantiate(dynamitePrefab, {LevelGrid::Instance()->RoundToLevelGrid(Position()), Object().Rotation()});
}

void SpecialSupport::Describe(Description<SpecialSupport>& self) {
    self.Base<ItemSpecial>();
    self.Field("supportPrefab", &SpecialSupport::supportPrefab);
}

void SpecialSupport::Spawn() {
    // The height is set after the rounding, so the support stands at 0 whatever the height of the
    // device.
    Instantiate(supportPrefab, {WithY(LevelGrid::Instance()->RoundToLevelGrid(Position()), 0), Quat()});
}

}  // namespace Tarnwick

// ItemSpecial and ScatteringSpecial are absent here because they are abstract: neither defines
// Spawn.
template class Registered<Tarnwick::SpecialBarrel>;
template class Registered<Tarnwick::SpecialLamp>;
template class Registered<Tarnwick::SpecialDynamite>;
template class Registered<Tarnwick::SpecialSupport>;
