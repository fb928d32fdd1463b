/*
 * Follows a finished skeleton through its sale: holding Special or calling CompleteSubmitCash, the
 * pieces vanishing, the money, and the counters in the save. Assemble makes each skeleton and
 * returns it ready to sell, with its pieces cleaned and its gem chance set. Tests that sell by
 * hand then place the player beside a piece with StandBefore.
 */
#include "engine/widgets/text_label.h"
#include "game/fossils/complete_skeleton.h"
#include "game/fossils/lerp_text.h"
#include "game/fossils/piece_test.h"
#include "game/fossils/skeleton_watcher.h"
#include "game/items/treasure_pickup.h"
#include "game/players/player_manager.h"
#include "game/progression/quest_set.h"

namespace Tarnwick {
namespace {

class SubmissionTest : public PieceTest {
protected:
    /// A clean, whole skeleton of pieces worth 10 each, running north from that cell.
    Ref<CompleteSkeleton> Assemble(Vec3 south, int count) {
        std::vector<Ref<FossilPiece>> pieces{Lay("End", south)};
        // The far end is turned round so that its connector faces back down the row. A count of 2
        // gives two ends and no spine; a smaller count would leave the first end without a
        // partner.
        for (int row = 1; row < count; ++row) {
            const bool last = row == count - 1;
            pieces.push_back(Lay(last ? "End" : "Spine", south + kForward * static_cast<float>(row), last ? 180 : 0));
        }
        Settle();
        for (const auto& piece : pieces) piece->GetAllClean();
        // With this below zero, five pieces are expected to give no gem, while ten still give one.
        pieces.front()->mySkeleton->gemDropPercentage = -1;
        return pieces.front()->mySkeleton;
    }

    void StandBefore(Vec3 piece) {
        // The player stands 0.7 west of the piece and is turned 90 degrees to face east towards
        // it.
        Stand(piece - kRight * 0.7f, 90);
        RunFrames(3);
    }
};

TEST_F(SubmissionTest, HoldingSpecialSellsASkeletonOnceForMoneyToPickUp) {
    PlayInRoom();
    int sales = 0;
    SceneObject::Create("Watcher")->Add<SkeletonWatcher>()->onCashSkeletonCompleted.Subscribe(this, [&] { ++sales; });
    const auto display = Assemble(Cell(5, 2), 5)->moneyText;
    StandBefore(Cell(5, 4));

    Hold("Special", 0.7f);
    // Two holds of 0.7 add up to more than the 1.2 that sells in the quest test, yet nothing is
    // sold: each press starts from nothing.
    Hold("Special", 0.7f);
    EXPECT_EQ(sales, 0);
    Hold("Special", 3);
    EXPECT_EQ(sales, 1);
    EXPECT_THAT(FindAll<FossilPiece>(), testing::IsEmpty());
    // Five clean pieces worth 10 make 50, and the bonus for size brings that to 55.
    EXPECT_EQ(display->Get<TextLabel>()->text, "$55");
    EXPECT_TRUE(display->Object().Root()->FindBelow("Perfect")->IsActive());
    EXPECT_TRUE(display->Object().Root()->FindBelow("Big")->IsActive());

    for (const auto& pile : FindAll<TreasurePickup>()) {
        // The list is made once, so a pile picked up on the way to another is null by its turn and
        // is skipped.
        ASSERT_TRUE(!pile || WalkTo(pile->Position()));
    }
    RunSeconds(1.5f);
    EXPECT_EQ(LiveSave().cash, 55);
    EXPECT_EQ(LiveSave().scoreMostValuableFossil, 55);
    EXPECT_EQ(LiveSave().scoreTotalGemsCollected, 0);
}

TEST_F(SubmissionTest, ASoldSkeletonIsNotSavedToBeSoldAgain) {
    PlayInRoom();
    Assemble(Cell(5, 2), 3)->CompleteSubmitCash();
    RunFrames();
    ASSERT_THAT(FindAll<FossilPiece>(), testing::SizeIs(3)) << "they are still going one by one";
    // The relaunch comes while the pieces still exist, so the save has to leave them out from the
    // moment of the sale.
    Relaunch();
    EnterLevel(kTestLevel);
    EXPECT_THAT(FindAll<FossilPiece>(), testing::IsEmpty());
}

TEST_F(SubmissionTest, TenPiecesAlwaysGiveAGem) {
    // Twelve rows make room for ten pieces from row 1 to row 10.
    Play(std::vector<std::string>(12, "....."));
    Stand(Cell(0, 0));
    Assemble(Cell(3, 1), 10)->CompleteSubmitCash();
    EXPECT_EQ(LiveSave().scoreTotalGemsCollected, 1);
}

TEST_F(SubmissionTest, ASpareQuestSkeletonDoesNotCompleteTheNextQuest) {
    Define("data/Chain.json", "quests: [{ useCount: true requiredCount: 1 } { useCount: true requiredCount: 8 }]");
    PlayInRoom();
    PlayerManager::Instance()->collectorQuestSet = Resources().Find<QuestSet>("Chain");
    Assemble(Cell(4, 3), 2);
    ASSERT_TRUE(Assemble(Cell(8, 3), 2)->questSkeleton);

    for (const Vec3& piece : {Cell(4, 3), Cell(8, 3)}) {
        StandBefore(piece);
        Hold("Special", 1.2f);
        // Progress reads 1 after either sale, which is enough for the quest that needs 1 but far
        // short of the one that needs 8.
        EXPECT_EQ(LiveSave().questProgress, 1);
        LiveSave().GetNextQuest();
    }
    EXPECT_EQ(LiveSave().scoreTotalFossilSubmitted, 2);
}

}  // namespace
}  // namespace Tarnwick
