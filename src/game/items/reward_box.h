#pragma once

#include "engine/animation/animator.h"
#include "game/core/save_with_level.h"
#include "game/items/pickup_and_hold.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnwick {

class SpecialPrompt;
class SpecialPromptFactory;

/// A chest that can be carried about. Holding "Special" opens it: it spills its rewards and vanishes.
class RewardBox : public PickupAndHold, public ICanUse, public ICanTouch {
public:
    AnimatorRef myAnimator;
    std::vector<Ref<SceneObject>> rewards;  ///< Inactive children.
    std::vector<Ref<SceneObject>> rewardPrefabs;
    int gemRewardCount = 0;
    float openForce = 100;        ///< Upwards, on each reward that is made.
    float spawnPositionY = 0.5f;  ///< Of rewards that are scattered.
    Ref<ParticleSystem> myFX;
    Ref<SpecialPromptFactory> useSpecialFactory;

    bool opened = false;

    static void Describe(Description<RewardBox>& self);

    bool OnUse(Ref<PlayerBehaviour> /*who*/) override { return false; }
    bool OnSpecialDown(Ref<PlayerBehaviour> /*who*/) override { return !opened && !isHeld; }
    bool OnSpecialHold(Ref<PlayerBehaviour> who) override;
    bool OnSpecialUp(Ref<PlayerBehaviour> who) override;
    void OnTouchStart(Ref<PlayerBehaviour> who) override;
    void OnTouchEnd(Ref<PlayerBehaviour> who) override;

    /// For the hold bar to call when it is full.
    void CompleteBoxOpen();
    /// Leaves it standing open and empty.
    void CompleteBoxOpenImmediate();

private:
    void OnStart() override { Object().SetRotation({}); }
    void WasPickedUp(Ref<PlayerBehaviour> player) override;
    void WasDropped(Ref<PlayerBehaviour> player) override;

    Ref<SpecialPrompt> Bar() const;
    void ShowButtonOf(Ref<PlayerBehaviour> who) const;
    void StandOpen();
    Sequence Spill(Bounds space);
    void Throw(const std::vector<Ref<SceneObject>>& templates, const Bounds& space) const;
    std::vector<Ref<SceneObject>> ChooseGems() const;

    std::vector<Ref<PlayerBehaviour>> touchingPlayers;
};

/// Saves a reward box, and whether it is open.
class RewardBoxSave : public SaveWithLevel {
public:
    Ref<RewardBox> myRewardBox;

    static void Describe(Description<RewardBoxSave>& self);

    std::string GetExtraData() override;
    void ProcessExtraData(const std::string& extra) override;
};

}  // namespace Tarnwick
