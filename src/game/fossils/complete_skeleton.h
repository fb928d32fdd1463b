#pragma once

#include "engine/animation/animator.h"
#include "game/core/interactions.h"

namespace Tarnwick {

class FossilPiece;
class LerpText;
class SpecialPromptFactory;

/// A group of pieces with no open connector. A player who faces it and holds "Special" hands it in, for cash or for
/// the collector's quest.
class CompleteSkeleton : public Component, public ICanUse, public ICanTouch {
public:
    Ref<SceneObject> fossilParent;
    AnimatorRef myAnimator;  ///< Of the display of its value, which outlives it.
    Ref<LerpText> moneyText;
    Vec3 gemSpawnOffset{0, 1, 0};
    float gemDropPercentage = 20;  ///< A draw from 0 to 99 that is no higher gives a gem.
    Ref<SpecialPromptFactory> promptQuestFactory;
    Ref<SpecialPromptFactory> promptCashFactory;

    std::vector<Ref<FossilPiece>> myFossils;
    bool questSkeleton = false;
    bool isValid = false;  ///< It can be handed in.

    static void Describe(Description<CompleteSkeleton>& self);

    /// Gives itself, or none for an empty list.
    Ref<CompleteSkeleton> NewSkeleton(std::vector<Ref<FossilPiece>> fossils);
    /// Lets its pieces go and is discarded.
    void BreakApart();
    void AddFossil(Ref<FossilPiece> fossil) { AddUnique(myFossils, fossil); }
    void RemoveFossil(Ref<FossilPiece> fossil) { EraseFirst(myFossils, fossil); }
    bool IsDirty() const;
    bool IsDamaged() const;

    void CompleteSubmitCash() { Submit(false); }
    void CompleteSubmitQuest() { Submit(true); }

    bool OnUse(Ref<PlayerBehaviour> /*player*/) override { return false; }
    bool OnSpecialDown(Ref<PlayerBehaviour> player) override;
    bool OnSpecialHold(Ref<PlayerBehaviour> player) override;
    bool OnSpecialUp(Ref<PlayerBehaviour> player) override;
    void OnTouchStart(Ref<PlayerBehaviour> player) override;
    void OnTouchEnd(Ref<PlayerBehaviour> player) override;

private:
    SpecialPromptFactory& ActivePrompt() const;
    void ShowButtonOf(Ref<PlayerBehaviour> player) const;
    void Submit(bool forQuest);
    void ShowCompleteFeedback();
    void DropGem() const;

    std::vector<Ref<PlayerBehaviour>> touchingPlayers;  ///< In the order of their arrival.
    bool isDamaged = false;                             ///< When it was handed in.
    bool isDirty = false;
};

}  // namespace Tarnwick
