// The two ends of a skeleton: paid out, or consumed by a door.

#include "game/core/global_save.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/skeleton_utility.h"
#include "game/items/money_drop.h"

namespace Tarnwick {
namespace {

// Used for both the vanishing and the money, so that they keep pace: the third piece gets a delay
// of 0.2 in each.
constexpr float kDelayPerPiece = 0.1f;
constexpr float kMoneyScatter = 1;

/// Lets the pieces vanish one after the other. Their holders let go at once.
void Consume(const SkeletonUtility::Pieces& pieces, bool isSchematic) {
    const Ref<SkeletonUtility> utility = SkeletonUtility::Instance();
    // ShowCompleteFX counts up from here towards the total, so both are set before any piece
    // starts to vanish.
    utility->fossilsSubmitted = 0;
    utility->totalFossilsToSubmit = static_cast<float>(pieces.size());
    float delay = 0;
    for (const auto& piece : pieces) {
        piece->Run(piece->MarkFossilComplete(delay, isSchematic));
        delay += kDelayPerPiece;
    }
}

}  // namespace

void SkeletonUtility::SubmitSkeletonCash(const Pieces& pieces) {
    // This fills myData with the pieces, which the next call consumes.
    ScoreSkeleton(pieces);
    myData.ConsumeSkeletonForMoney();
}

bool SkeletonUtility::SubmitSkeletonSchematic(const Pieces& pieces) {
    ScoreSkeleton(pieces);
    myData.ConsumeSkeletonForSchematic();
    return true;
}

void SkeletonData::ConsumeSkeletonForMoney() {
    // Also sorts the pieces by score, so the most valuable one vanishes first.
    const int value = GetSkeletonValue();
    LiveSave().scoreMostValuableFossil = std::max(LiveSave().scoreMostValuableFossil, value);
    // Every piece drops the same rounded share: a value of 100 over 3 pieces gives 33 each, 99 in
    // all.
    const int pile = fossilPieces.empty() ? 0 : RoundToInt(static_cast<float>(value) / fossilPieces.size());
    // Consume and the loop below use each entry unchecked, so dead ones must go first.
    EraseDead(fossilPieces);

    Consume(fossilPieces, false);
    const Ref<MoneyDrop> moneyDrop = SkeletonUtility::Instance()->moneyDrop;
    float delay = 0;
    for (const auto& piece : fossilPieces) {
        piece->MakeNonInteractive();
        if (moneyDrop) moneyDrop->DropMoney(pile, piece->Position(), delay, kMoneyScatter);
        delay += kDelayPerPiece;
    }
    SkeletonUtility::FireSkeletonSubmitEvent("cash");
}

void SkeletonData::ConsumeSkeletonForSchematic() {
    EraseDead(fossilPieces);
    // With no piece left alive, no "schematic" event is raised.
    if (fossilPieces.empty()) return;
    Consume(fossilPieces, true);
    SkeletonUtility::FireSkeletonSubmitEvent("schematic");
}

}  // namespace Tarnwick
