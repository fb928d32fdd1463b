/*
 * Takes a chest from the first touch to its spilled rewards. Touching shows a hold bar, holding
 * fills it, and CompleteBoxOpen then fixes the box in its open state and starts Spill as a
 * sequence. A box that was saved open takes the other path, through CompleteBoxOpenImmediate, and
 * spills nothing. Both paths share StandOpen, whose `opened` flag turns away later touches and
 * holds.
 */
#include "game/items/reward_box.h"

#include "engine/effects/particle_system.h"
#include "game/fossils/skeleton_utility.h"
#include "game/players/player_manager.h"
#include "game/ui/show_prompt.h"
#include "game/ui/special_prompt.h"
#include "game/ui/special_prompt_factory.h"

namespace Tarnwick {
namespace {

constexpr float kVanishDelay = 1;
constexpr const char* kOpened = "opened";

}  // namespace

void RewardBox::Describe(Description<RewardBox>& self) {
    self.Base<PickupAndHold>();
    self.Field("myAnimator", &RewardBox::myAnimator);
    self.Field("rewards", &RewardBox::rewards);
    self.Field("rewardPrefabs", &RewardBox::rewardPrefabs);
    self.Field("gemRewardCount", &RewardBox::gemRewardCount);
    self.Field("openForce", &RewardBox::openForce);
    self.Field("spawnPositionY", &RewardBox::spawnPositionY);
    self.Field("myFX", &RewardBox::myFX);
    self.Field("useSpecialFactory", &RewardBox::useSpecialFactory);
    self.Operation("CompleteBoxOpen", &RewardBox::CompleteBoxOpen);
}

// Null when there is no factory or the factory has no bar. Callers check this before they use the
// bar or call ShowButtonOf, which follows the factory without a check of its own.
Ref<SpecialPrompt> RewardBox::Bar() const {
    return useSpecialFactory ? useSpecialFactory->useSpecial : nullptr;
}

void RewardBox::ShowButtonOf(Ref<PlayerBehaviour> who) const {
    if (useSpecialFactory->showPrompt) useSpecialFactory->showPrompt->SetGraphics(who, "");
}

bool RewardBox::OnSpecialHold(Ref<PlayerBehaviour> /*who*/) {
    if (opened || isHeld || !Bar()) return false;
    myAnimator.SetBool("opening", true);
    Bar()->FillBar();
    return true;
}

bool RewardBox::OnSpecialUp(Ref<PlayerBehaviour> /*who*/) {
    if (opened || !Bar()) return false;
    myAnimator.SetBool("opening", false);
    Bar()->Stop();
    return true;
}

void RewardBox::OnTouchStart(Ref<PlayerBehaviour> who) {
    if (!Bar()) return;
    // A touch on a held or open box is not recorded, and it hides the bar.
    if (opened || isHeld || !who) return Bar()->Hide();
    AddUnique(touchingPlayers, who);
    ShowButtonOf(who);
    Bar()->Show();
}

void RewardBox::OnTouchEnd(Ref<PlayerBehaviour> who) {
    if (!who) return touchingPlayers.clear();
    // Leaving counts as letting go of the button, so a half-filled bar stops.
    OnSpecialUp(who);
    EraseFirst(touchingPlayers, who);
    // With the dead players gone, back() below is a live one: if A and then B touch the box, B's
    // leaving hands the button back to A.
    EraseDead(touchingPlayers);
    if (!Bar()) return;
    if (touchingPlayers.empty()) return Bar()->Hide();
    ShowButtonOf(touchingPlayers.back());
}

void RewardBox::WasPickedUp(Ref<PlayerBehaviour> player) {
    OnTouchEnd(player);
    if (!Bar()) return;
    Bar()->Hide();
    Bar()->Object().SetActive(false);
}

void RewardBox::WasDropped(Ref<PlayerBehaviour> player) {
    PickupAndHold::WasDropped(player);
    if (Bar() && !Object().IsDying()) Bar()->Object().SetActive(true);
}

void RewardBox::CompleteBoxOpen() {
    if (opened) return;
    // Measured now because StandOpen removes the collider, while Spill needs the bounds a step
    // later.
    const Bounds space = GetCollider()->WorldBounds();
    StandOpen();
    Run(Spill(space));
}

void RewardBox::CompleteBoxOpenImmediate() {
    StandOpen();
    myAnimator.SetTrigger("openImmediate");
}

void RewardBox::StandOpen() {
    // Only the yaw is kept: a box tilted to (20, 135, 5) stands at (0, 135, 0).
    Object().SetEuler({0, Object().LocalEuler().y, 0});
    opened = true;
    pickupable = false;
    myAnimator.SetBool("open", true);
    myAnimator.SetBool("opening", false);
    // The body goes before the collider, since a live body without one would fall through the
    // floor.
    SetHasBody(false);
    RemoveCollider();
}

Sequence RewardBox::Spill(Bounds space) {
    co_await NextStep();
    for (const Ref<SceneObject>& packed : rewards) {
        if (!packed) continue;
        // Unparented so that they outlive the box, which would take its children with it.
        packed->SetParent({});
        packed->SetActive(true);
    }
    if (myFX) myFX->Play();
    Throw(rewardPrefabs, space);
    if (gemRewardCount > 0) {
        Throw(ChooseGems(), space);
        // Called once, however many gems were thrown.
        PlayerManager::Instance()->GotGem();
    }

    if (const Ref<RewardBoxSave> saved = Get<RewardBoxSave>()) saved->Remove();
    touchingPlayers.clear();
    if (Bar()) Bar()->Object().Destroy();
    Object().Destroy(kVanishDelay);
}

/// None stands for a world that has no gem.
std::vector<Ref<SceneObject>> RewardBox::ChooseGems() const {
    std::vector<Ref<SceneObject>> gems;
    for (int count = 0; count < gemRewardCount; ++count) {
        const WorldGem* gem = SkeletonUtility::Instance()->GetGemByWorld(SkeletonUtility::RandomWorld());
        // A null keeps its place in the list, so Throw still counts it when it decides whether to
        // scatter.
        gems.push_back(gem ? gem->gemPrefab : nullptr);
    }
    return gems;
}

void RewardBox::Throw(const std::vector<Ref<SceneObject>>& templates, const Bounds& space) const {
    for (const Ref<SceneObject>& each : templates) {
        if (!each) continue;
        Vec3 place = Position();
        // A lone reward appears at the box's own position. Two or more scatter around the centre
        // of the bounds, by a random offset scaled by their x size, and all at the height
        // spawnPositionY.
        if (templates.size() > 1)
            place = WithY(space.Center() + Random().InsideSphere() * space.Size().x, spawnPositionY);
        const Quat yaw = FromEuler(0, static_cast<float>(Random().Between(0, 359)), 0);
        if (const auto body = Instantiate(each, {place, yaw})->Get<Rigidbody>()) body->AddForce(kUp * openForce);
    }
}

void RewardBoxSave::Describe(Description<RewardBoxSave>& self) {
    self.Base<SaveWithLevel>();
    self.Field("myRewardBox", &RewardBoxSave::myRewardBox);
}

std::string RewardBoxSave::GetExtraData() {
    return myRewardBox->opened ? kOpened : "";
}

void RewardBoxSave::ProcessExtraData(const std::string& extra) {
    if (extra == kOpened) myRewardBox->CompleteBoxOpenImmediate();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::RewardBox>;
template class Registered<Tarnwick::RewardBoxSave>;
