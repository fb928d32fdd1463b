#pragma once

#include "engine/animation/animator.h"
#include "game/core/interactions.h"

namespace Tarnwick {

class ConversationBookmark;
class GuessDesiredFossil;
class PromptFactory;
class SpecialPromptFactory;

/// An angler who, for a fee, fishes a piece that the level's doors still need out of a bag.
class FossilFisher : public Component, public ICanUse, public ICanTouch {
public:
    AnimatorRef fishbagAnimator;
    Ref<ConversationBookmark> dialogIntro;
    Ref<ConversationBookmark> dialogFishComplete;
    Ref<ConversationBookmark> dialogCantAfford;
    Ref<GuessDesiredFossil> fossilGuesser;
    float spawnDelay = 9;  ///< Seconds of the shot of the fisher.
    float camAngle = 30;
    float camDist = 10;
    float postSpawnDelay = 3;  ///< Seconds of the shot of the catch.
    int price = 250;
    bool hasBoasted = false;
    Ref<PromptFactory> promptFactory;
    Ref<SpecialPromptFactory> specialPromptFactory;
    bool hasBeenIntroduced = false;
    Ref<SceneObject> lineTransform;
    Ref<SceneObject> rodTip;
    Vec3 offset;  ///< Of the line from the rod's tip. Zero takes it from where the two stand.

    static void Describe(Description<FossilFisher>& self);

    bool OnUse(Ref<PlayerBehaviour> who) override;
    bool OnSpecialDown(Ref<PlayerBehaviour> who) override;
    bool OnSpecialHold(Ref<PlayerBehaviour> who) override;
    bool OnSpecialUp(Ref<PlayerBehaviour> who) override;
    void OnTouchStart(Ref<PlayerBehaviour> who) override;
    void OnTouchEnd(Ref<PlayerBehaviour> who) override;

    void ForceTouchEnd();
    void SetIntroduced(bool value);
    bool CanAfford() const;
    void FishForFossil();
    void RestoreControl();
    /// Cues that a clip may call. The line never parts.
    void BreakLine() {}
    void RestoreLine() {}

private:
    void OnStart() override;
    void OnLateFrame() override;

    bool IsForHire() const { return hasBeenIntroduced && CanAfford(); }
    /// Offers the bar or a talk to the last player who came.
    void RefreshPrompts();
    Sequence Fish();
    Sequence LandCatch();
    Sequence Watch(Vec3 point, float seconds);

    std::vector<Ref<PlayerBehaviour>> touchingPlayers;
    SequenceHandle fishing;
};

}  // namespace Tarnwick
