/*
 * Records an idol as lost when it falls into a pit or is destroyed during play. Both ways lead to
 * `RecordLoss`, where `willBeDestroyed` lets only the first one count. Unloading a level or
 * quitting is not a loss.
 */
#include "game/items/idol.h"

#include "engine/scene/scenes.h"
#include "game/core/global_save.h"
#include "game/core/loader.h"
#include "game/core/save_with_level.h"
#include "game/players/player_manager.h"
#include "game/progression/cheevo_manager.h"
#include "game/progression/cheevo_tracker.h"

namespace Tarnwick {
namespace {

constexpr float kFallTime = 2;
constexpr std::string_view kFinalLevel = "29Final";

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
    // Only the subscription for the final level follows, so setup meant for every level belongs
    // above this return.
    if (Scenes().Active()->Name() != kFinalLevel) return;
    OnPickedUp.Subscribe(this, [] {
        if (const auto cheevos = CheevoManager::Instance()) cheevos->Unlock("IDOL_TREASUREHOARD");
    });
}

void Idol::OnTriggerEnter(Collider& other) {
    // An idol already falling is ignored, so touching the pit again within the two seconds does
    // nothing.
    if (other.Object().tag != "Pit" || willBeDestroyed || !IsPlayGoingOn()) return;
    RecordLoss();
    Object().Destroy(kFallTime);
}

void Idol::OnDestroy() {
    if (!IsPlayGoingOn()) return;
    if (const auto tracker = CheevoTracker::Instance()) tracker->GoldenIdolDropped();
    PickupAndHold::OnDestroy();
    RecordLoss();
}

void Idol::RecordLoss() {
    // After a fall, `OnDestroy` comes here a second time and finds the flag already set.
    if (!std::exchange(willBeDestroyed, true)) LiveSave().LoseInPit(saveWithLevel->GetAssetName());
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Idol>;
