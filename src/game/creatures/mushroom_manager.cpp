/*
 * Keeps the list of standing mushrooms, and uses it to limit their number and to allow one to a
 * plot. The list is rebuilt from the scene after a level load, or after a few frames if no load is
 * announced. From then on SpawnMushroom adds to it and DestroyMushroom takes away, so mushrooms
 * should come and go through these two.
 */
#include "game/creatures/mushroom_manager.h"

#include "engine/audio/sound.h"
#include "engine/base/lists.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/instantiate.h"
#include "game/core/loader.h"
#include "game/creatures/mushroom_creature.h"

namespace Tarnwick {
namespace {

constexpr float kPlotSize = 0.5f;
constexpr int kFramesToAwaitLoad = 6;
constexpr int kFramesToRecount = 3;

// Plots are centred on multiples of 0.5: an x of 1.3 gives 2.6 steps, rounds to 3 and becomes 1.5,
// and 1.6 ends there too. Height is left out, so a mushroom on a block shares its plot with the
// floor below.
Vec2 PlotOf(Vec3 spot) {
    return {MushroomManager::RoundToNearest(spot.x, kPlotSize), MushroomManager::RoundToNearest(spot.z, kPlotSize)};
}

}  // namespace

void MushroomManager::Describe(Description<MushroomManager>& self) {
    self.Field("maxMushrooms", &MushroomManager::maxMushrooms);
    self.Field("sporePrefab", &MushroomManager::sporePrefab);
    self.Field("mushroomPrefab", &MushroomManager::mushroomPrefab);
    self.Field("sweepFX", &MushroomManager::sweepFX);
    self.Field("audioSpawn", &MushroomManager::audioSpawn);
    self.Field("sizeMin", &MushroomManager::sizeMin);
    self.Field("sizeMax", &MushroomManager::sizeMax);
}

void MushroomManager::OnEnable() {
    Listen(Loader::OnLevelLoad, &MushroomManager::HandleLevelLoad);
}

Sequence MushroomManager::CountUnlessLoaded() {
    for (int frame = 0; frame < kFramesToAwaitLoad; ++frame) co_await FrameEnd();
    if (!levelLoaded) HandleLevelLoad();
}

void MushroomManager::HandleLevelLoad() {
    levelLoaded = true;
    activeMushrooms.clear();
    Run(Recount());
}

Sequence MushroomManager::Recount() {
    for (int frame = 0; frame < kFramesToRecount; ++frame) co_await FrameEnd();
    // One that SpawnMushroom made during the wait is listed already, hence AddUnique.
    for (const Ref<MushroomCreature>& mushroom : FindAll<MushroomCreature>()) {
        // A broken one has been counted out already, and would hold its place for good.
        if (mushroom->state != MushroomState::Broken) AddUnique(activeMushrooms, Ref<SceneObject>(&mushroom->Object()));
    }
}

float MushroomManager::RoundToNearest(float inNumber, float roundDecimal) {
    const float steps = 1 / roundDecimal;
    return Round(inNumber * steps) / steps;
}

bool MushroomManager::CanSpawnHere(Vec3 spot) const {
    return std::ranges::none_of(activeMushrooms, [&](const Ref<SceneObject>& mushroom) {
        // An entry whose object is gone takes up no plot.
        return mushroom && PlotOf(mushroom->Position()) == PlotOf(spot);
    });
}

Ref<MushroomCreature> MushroomManager::SpawnMushroom(Vec3 position, Ref<SceneObject> parent) {
    if (IsFull() || !CanSpawnHere(position)) return {};
    const Quat turn = AngleAxis(static_cast<float>(Random().Between(-180, 179)), kUp);
    const Ref<MushroomCreature> mushroom = Instantiate(mushroomPrefab, {position, turn, parent});
    Sound().PlayOneShot(audioSpawn, position);
    mushroom->Object().SetLocalScale(Vec3(Random().Range(sizeMin, sizeMax)));
    // The parent has to be set by now, since Child uses it to decide whether the collider becomes
    // a trigger.
    mushroom->ChangeState(MushroomState::Child);
    activeMushrooms.emplace_back(&mushroom->Object());
    return mushroom;
}

bool MushroomManager::SpawnSpore(Vec3 position) {
    // Spores in flight are not counted. If two come down with 19 of 20 places taken, the first
    // gets the last place and SpawnMushroom refuses the second.
    if (IsFull()) return false;
    Instantiate(sporePrefab, {position, Quat()});
    return true;
}

void MushroomManager::DestroyMushroom(Ref<SceneObject> mushroom, float delay) {
    // Done before the event, so listeners find the place free while the object itself lasts until
    // the delay is over.
    EraseFirst(activeMushrooms, mushroom);
    OnBroken.Raise(mushroom->Get<MushroomCreature>());
    mushroom->Destroy(delay);
}

void MushroomManager::MossSweep(Vec3 dir, Vec3 position) const {
    Instantiate(sweepFX, {position, LookRotation(dir)})->Get<ParticleSystem>()->Play();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::MushroomManager>;
