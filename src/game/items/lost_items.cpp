/*
 * Carries items lost in pits over to a later visit: the pit trigger writes an asset name to the
 * live save, and the lost and found reads the names back, spawns what it can and saves the rest.
 */
#include "game/items/lost_items.h"

#include "game/core/global_save.h"
#include "game/core/loader.h"
#include "game/core/save_with_level.h"

namespace Tarnwick {

void LoseRecover::Describe(Description<LoseRecover>& self) {
    self.Field("pitDestroyDelay", &LoseRecover::pitDestroyDelay);
}

void LoseRecover::OnTriggerEnter(Collider& other) {
    // The flag is touched only once the tag matches, so other triggers don't use it up, and a
    // second pit contact can't record the item twice.
    if (other.Object().tag != "Pit" || std::exchange(isLost, true)) return;
    if (const Ref<SaveWithLevel> saved = Get<SaveWithLevel>()) LiveSave().LoseInPit(saved->GetAssetName());
    Object().Destroy(pitDestroyDelay);
}

void SpawnGarbageItems::Describe(Description<SpawnGarbageItems>& self) {
    self.Field("spawnPositions", &SpawnGarbageItems::spawnPositions);
}

Sequence SpawnGarbageItems::BringBack() {
    const Ref<Loader> loader = Loader::Instance();
    if (!loader) co_return;
    // A load begins by removing every saved object from the scene.
    do {
        co_await FrameEnd();
    } while (loader->loading);

    std::vector<std::string> stillLost;
    for (const std::string& name : LiveSave().GetLostItems()) {
        if (!Spawn(name)) stillLost.push_back(name);
    }
    // With three valid names and two places, the third name is kept for another visit.
    LiveSave().SetLostItems(std::move(stillLost));
}

bool SpawnGarbageItems::Spawn(const std::string& assetName) {
    const Ref<SceneObject> item = Resources().Template(assetName);
    // Both checks come before a place is taken, so an unknown name costs none.
    if (!item || spawnPositions.empty()) return false;
    const Ref<SceneObject> place = Random().Pick(spawnPositions);
    EraseFirst(spawnPositions, place);

    Vec3 angles;
    for (int axis = 0; axis < 3; ++axis) angles[axis] = static_cast<float>(Random().Between(0, 359));
    Instantiate(item, {place->Position(), FromEuler(angles)});
    return true;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::LoseRecover>;
template class Registered<Tarnwick::SpawnGarbageItems>;
