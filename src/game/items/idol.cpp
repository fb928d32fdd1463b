#include "game/items/idol.h"

#include "game/core/global_save.h"
#include "game/core/loader.h"
#include "game/core/save_with_level.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr float kFallTime = 2;

/// What goes with its scene, or with the whole game, isn't lost.
bool IsPlayGoingOn() {
    const Ref<Loader> loader = Loader::Instance();
    return loader && !loader->loading && !loader->quitting && PlayerManager::Instance();
}

}  // namespace

void Idol::Describe(Description<Idol>& self) {
    self.Base<PickupAndHold>();
    self.Field("saveWithLevel", &Idol::saveWithLevel);
}

void Idol::OnCreate() {
    PickupAndHold::OnCreate();
    if (!saveWithLevel) saveWithLevel = Get<SaveWithLevel>();
}

void Idol::OnTriggerEnter(Collider& other) {
    if (other.Object().tag != "Pit" || willBeDestroyed || !IsPlayGoingOn()) return;
    RecordLoss();
    Object().Destroy(kFallTime);
}

void Idol::OnDestroy() {
    if (!IsPlayGoingOn()) return;
    PickupAndHold::OnDestroy();
    RecordLoss();
}

void Idol::RecordLoss() {
    if (!std::exchange(willBeDestroyed, true)) LiveSave().LoseInPit(saveWithLevel->GetAssetName());
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Idol>;
