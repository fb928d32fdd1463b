/*
 * Runs a finished skeleton from its assembly to its hand-in or its breaking up. NewSkeleton takes
 * the pieces and sets isValid, touches and the special button then drive one of two prompts, and
 * the submit operations end in Submit. That pays, may complete the quest, and shows the verdict,
 * the value and any gems. Once isValid is cleared, by Submit or BreakApart, touches and buttons
 * have no effect.
 */
#include "game/fossils/complete_skeleton.h"

#include "game/core/global_save.h"
#include "game/core/loader.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/lerp_text.h"
#include "game/fossils/skeleton_utility.h"
#include "game/players/player_manager.h"
#include "game/ui/show_prompt.h"
#include "game/ui/special_prompt.h"
#include "game/ui/special_prompt_factory.h"

namespace Tarnwick {
namespace {

/// A skeleton of this size class always gives a gem.
constexpr int kSizeWithGem = 2;
constexpr float kDisplayLifetime = 10;

// The trigger names the good qualities that remain: a damaged but clean skeleton gives "clean", an
// undamaged but dirty one "pristine".
const char* Verdict(bool damaged, bool dirty) {
    if (damaged) return dirty ? "nocleannopristine" : "clean";
    return dirty ? "pristine" : "cleanpristine";
}

}  // namespace

void CompleteSkeleton::Describe(Description<CompleteSkeleton>& self) {
    self.Field("fossilParent", &CompleteSkeleton::fossilParent);
    self.Field("myAnimator", &CompleteSkeleton::myAnimator);
    self.Field("moneyText", &CompleteSkeleton::moneyText);
    self.Field("gemSpawnOffset", &CompleteSkeleton::gemSpawnOffset);
    self.Field("gemDropPercentage", &CompleteSkeleton::gemDropPercentage);
    self.Field("promptQuestFactory", &CompleteSkeleton::promptQuestFactory);
    self.Field("promptCashFactory", &CompleteSkeleton::promptCashFactory);
    self.Operation("CompleteSubmitCash", &CompleteSkeleton::CompleteSubmitCash);
    self.Operation("CompleteSubmitQuest", &CompleteSkeleton::CompleteSubmitQuest);
}

Ref<CompleteSkeleton> CompleteSkeleton::NewSkeleton(std::vector<Ref<FossilPiece>> fossils) {
    // Dead references go first, so a list of nothing but destroyed pieces counts as empty below.
    EraseDead(fossils);
    myFossils = fossils;
    if (fossils.empty()) {
        Log::Warning("Can't create a skeleton out of 0 fossils.");
        return {};
    }
    // One piece without the quest mark makes it a cash skeleton. This choice decides which prompt
    // ActivePrompt gives from here on.
    questSkeleton = std::ranges::all_of(fossils, [](auto piece) { return piece->isQuestComplete; });
    // Both are hidden, not just the active one, because the choice above may have switched from
    // one to the other.
    for (const auto& factory : {promptQuestFactory, promptCashFactory}) {
        if (factory) factory->useSpecial->Hide();
    }
    // The object moves to the centre before the pieces are told of it, so that its move can't
    // carry along any that become its children.
    Object().SetPosition(SkeletonUtility::GetCenter(fossils));
    for (const auto& piece : fossils) piece->SetSkeleton(this);
    isValid = true;
    return this;
}

void CompleteSkeleton::BreakApart() {
    // Cleared first, so that a touch or button during the break-up finds nothing to hand in.
    isValid = false;
    // Works from the scene's children, inactive ones included, and not from myFossils, which
    // shrinks as RemoveFossil runs.
    for (const auto& piece : Object().GetAllInChildren<FossilPiece>(Inactive::Include)) {
        piece->Object().SetParent({});
        RemoveFossil(piece);
    }
    if (const auto utility = SkeletonUtility::Instance()) utility->DiscardSkeleton(this);
}

bool CompleteSkeleton::IsDirty() const {
    return !SkeletonData{.fossilPieces = myFossils}.IsClean();
}

bool CompleteSkeleton::IsDamaged() const {
    return !SkeletonData{.fossilPieces = myFossils}.IsPristine();
}

// The three button handlers return false without touching the prompt once the skeleton is no
// longer valid.
bool CompleteSkeleton::OnSpecialDown(Ref<PlayerBehaviour> /*player*/) {
    if (!isValid) return false;
    ActivePrompt().useSpecial->Show();
    return true;
}

bool CompleteSkeleton::OnSpecialHold(Ref<PlayerBehaviour> /*player*/) {
    if (!isValid) return false;
    ActivePrompt().useSpecial->FillBar();
    return true;
}

bool CompleteSkeleton::OnSpecialUp(Ref<PlayerBehaviour> /*player*/) {
    if (!isValid) return false;
    ActivePrompt().useSpecial->Stop();
    return true;
}

void CompleteSkeleton::OnTouchStart(Ref<PlayerBehaviour> player) {
    if (!isValid) return;
    // The latest arrival goes to the back, and the icon shows that player's button.
    touchingPlayers.push_back(player);
    ShowButtonOf(player);
    ActivePrompt().useSpecial->Show();
}

void CompleteSkeleton::OnTouchEnd(Ref<PlayerBehaviour> player) {
    if (!isValid) return;
    EraseFirst(touchingPlayers, player);
    EraseDead(touchingPlayers);
    if (touchingPlayers.empty()) {
        ActivePrompt().useSpecial->Hide();
    } else {
        // With A and then B touching, B's button shows; if B leaves it falls back to A's, and if A
        // leaves it stays B's.
        ShowButtonOf(touchingPlayers.back());
    }
}

// The factory for the current kind must be assigned, as the callers use it unconditionally.
SpecialPromptFactory& CompleteSkeleton::ActivePrompt() const {
    return questSkeleton ? *promptQuestFactory : *promptCashFactory;
}

void CompleteSkeleton::ShowButtonOf(Ref<PlayerBehaviour> player) const {
    if (const auto icon = ActivePrompt().showPrompt) icon->SetGraphics(player, "");
}

void CompleteSkeleton::Submit(bool forQuest) {
    // Clears the flag and tests its old value in one step, so a second submit pays nothing.
    if (!std::exchange(isValid, false)) return;
    // The state is noted before the pieces are handed over, and ShowCompleteFeedback uses these
    // notes.
    isDamaged = IsDamaged();
    isDirty = IsDirty();
    // The quest that it was assembled for may have been met by another skeleton since.
    const bool meetsQuest = forQuest && SkeletonUtility::CheckQuestProgress(myFossils);
    // Cash is paid for a quest skeleton too; the quest is completed on top of it.
    SkeletonUtility::Instance()->SubmitSkeletonCash(myFossils);
    if (meetsQuest) LiveSave().CompleteActiveQuest();
    ShowCompleteFeedback();
}

void CompleteSkeleton::ShowCompleteFeedback() {
    // Size and value come from the utility's record, so this has to follow the hand-in.
    SkeletonData& submitted = SkeletonUtility::Instance()->myData;
    const int size = submitted.GetSkeletonSize();
    if (size >= kSizeWithGem) DropGem();
    // A second, separate chance: a skeleton of size 2 or more can drop two gems.
    if (Random().Between(0, 99) <= gemDropPercentage) DropGem();

    if (moneyText) moneyText->targetTextValue = submitted.GetSkeletonValue();
    if (!myAnimator) return;
    myAnimator.SetInt("bonus", size);
    myAnimator.SetTrigger(Verdict(isDamaged, isDirty));
    // Detached so that the display can play on for its ten seconds even if the skeleton goes
    // first.
    myAnimator->Object().SetParent({});
    myAnimator->Object().Destroy(kDisplayLifetime);
}

void CompleteSkeleton::DropGem() const {
    // A world without a gem entry gives neither the gem object nor the credit to the players.
    const WorldGem* gem = SkeletonUtility::Instance()->GetGemByWorld(Loader::Instance()->GetWorldType());
    if (!gem) return;
    PlayerManager::Instance()->GotGem();
    Instantiate(gem->gemPrefab, {Position() + gemSpawnOffset, Quat()});
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CompleteSkeleton>;
