/*
 * Sends out lavamanders from its child objects at random intervals while fewer than the maximum
 * are about. Each new one raises a count, and a flag on the lavamander makes sure it is lowered
 * once, whichever way that lavamander goes. Stopping ends the spawning and asks those still
 * walking to leave by themselves.
 */
#include "game/creatures/lavamander_spawner.h"

#include "engine/physics/physics.h"
#include "engine/scene/instantiate.h"
#include "game/creatures/lavamander.h"
#include "game/creatures/spawn_points.h"

namespace Tarnwick {

void LavamanderSpawner::Describe(Description<LavamanderSpawner>& self) {
    self.Field("lavamanderPrefab", &LavamanderSpawner::lavamanderPrefab);
    self.Field("initialDelay", &LavamanderSpawner::initialDelay);
    self.Field("minSpawnTime", &LavamanderSpawner::minSpawnTime);
    self.Field("maxSpawnTime", &LavamanderSpawner::maxSpawnTime);
    self.Field("maxLavamanders", &LavamanderSpawner::maxLavamanders);
    self.Field("theseBlockSpawns", &LavamanderSpawner::theseBlockSpawns);
    self.Operation("StopAllLavamanders", &LavamanderSpawner::StopAllLavamanders);
}

void LavamanderSpawner::OnEnable() {
    SnapSpawnPoints(Object());
    Run(KeepSpawning());
}

Sequence LavamanderSpawner::KeepSpawning() {
    co_await Seconds(initialDelay);
    // Lavamanders already in the level when the delay ends count towards the limit.
    numLavamanders = static_cast<int>(FindAll<Lavamander>().size());
    while (true) {
        if (numLavamanders < maxLavamanders) TrySpawn();
        // The wait is the same whether or not one came: a blocked point or a full level costs a
        // whole interval.
        co_await Seconds(Random().Range(minSpawnTime, maxSpawnTime));
    }
}

void LavamanderSpawner::TrySpawn() {
    const Ref<SceneObject> point = PickSpawnPoint(Object());
    if (!point || !IsSpawnPositionClear(point->Position(), point->Forward())) return;
    Instantiate(lavamanderPrefab, {point->Position(), point->Rotation()});
    ++numLavamanders;
}

bool LavamanderSpawner::IsSpawnPositionClear(Vec3 position, Vec3 forward) const {
    // The box covers the point's cell and the one ahead: facing along z, it reaches from 0.5
    // behind to 1.5 in front and 0.5 to each side.
    const Vec3 halfExtents = (Vec3(1) + glm::abs(forward)) / 2.0f;
    return Physics().OverlapBox(position + forward / 2.0f, halfExtents, {}, theseBlockSpawns).empty();
}

void LavamanderSpawner::StopAllLavamanders() {
    StopSequences();
    // The flag is read at the end of a walking step, so one still entering finishes that and takes
    // a step before it leaves.
    for (const Ref<Lavamander>& lava : FindAll<Lavamander>()) lava->forceQuit = true;
}

void LavamanderSpawner::DestroyLavamander(Ref<Lavamander> lava) {
    if (!lava) return;
    CountOut(*lava);
    lava->Object().Destroy();
}

void LavamanderSpawner::CountOut(Lavamander& lava) {
    // DestroyLavamander counts it out, and the destruction calls this again through OnDestroy. The
    // exchange returns the old flag, so the second call changes nothing.
    if (!std::exchange(lava.countedOut, true)) --numLavamanders;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::LavamanderSpawner>;
