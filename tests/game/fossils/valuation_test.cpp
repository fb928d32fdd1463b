/*
 * Checks what pieces are worth and what scoring them records, by calling SkeletonUtility and
 * SkeletonData directly on pieces made in code. Make sets score and state by hand, so that each
 * expected value follows from the inputs alone. Scoring writes to the save and announces a record,
 * whereas making a record or valuing a single piece leaves the list of unlocked fossils empty.
 */
#include "game/fossils/piece_test.h"

namespace Tarnwick {
namespace {

class ValuationTest : public PieceTest {
protected:
    void SetUp() override { Launch(); }

    static SkeletonUtility::Pieces Make(int count, int score, FossilPieceProperties state) {
        SkeletonUtility::Pieces pieces;
        for (int index = 0; index < count; ++index) {
            pieces.push_back(Lay("End", {}));
            pieces.back()->scoreValue = score;
            pieces.back()->myProperties = state;
        }
        return pieces;
    }

    // Only the dirtiness is overridden, so a state left at its defaults counts as less than
    // perfect.
    static constexpr FossilPieceProperties kPerfect{.currentDirtiness = 0};
};

TEST_F(ValuationTest, DirtAndDamageCostAndSizePays) {
    const struct {
        int count;
        int score;
        FossilPieceProperties state;
        int value;
    } cases[] = {
        {4, 10, kPerfect, 40},
        {5, 10, kPerfect, 55},
        {5, 5, kPerfect, 27},
        {14, 10, kPerfect, 182},
        {15, 10, kPerfect, 225},
        {1, 5, {}, 2},
        {1, 10, {.currentDurability = 2, .currentDirtiness = 1}, 7},
        {1, 10, {.currentDurability = 1e6f, .currentDirtiness = -1e6f}, 10},
        {1, 10, {0, 0, 0, 0}, 10},
    };
    for (const auto& [count, score, state, value] : cases) {
        SkeletonUtility::Pieces pieces = Make(count, score, state);
        EXPECT_EQ(SkeletonUtility::Instance()->GetAddedFossilValue(pieces), value) << count << " of " << score;
    }
}

TEST_F(ValuationTest, ScoringRecordsThePiecesThatStillExist) {
    const SkeletonUtility::Pieces pieces = Make(3, 10, kPerfect);
    pieces[0]->fossilTags = {FossilTag::skull, FossilTag::lava};
    pieces[0]->connectedFossils = {nullptr, pieces[1]};
    pieces[1]->myProperties.currentDurability = 2;
    pieces[2]->Object().Destroy();
    RunFrames();
    SkeletonData announced;
    // Subscribed before scoring, and the record is copied out because the callback receives it by
    // reference.
    SkeletonUtility::OnSkeletonSubmit.Subscribe(this, [&](SkeletonData& data) { announced = data; });
    SkeletonUtility::Instance()->ScoreSkeleton(pieces);

    ASSERT_EQ(announced.savedPieces.size(), 2u);
    // The null neighbour is skipped, leaving one name.
    EXPECT_THAT(announced.savedPieces[0].connectionNames, testing::ElementsAre("End"));
    EXPECT_EQ(announced.savedTags, pieces[0]->fossilTags);
    EXPECT_TRUE(announced.IsClean());
    EXPECT_FALSE(announced.IsPristine() || announced.IsEveryPieceDamaged());
    EXPECT_EQ(announced.GetSkeletonValue(), 18);
    // Two surviving pieces share a name, which is unlocked once.
    EXPECT_THAT(LiveSave().unlockedFossils, testing::ElementsAre("End"));
    EXPECT_EQ(LiveSave().scoreTotalFossilSubmitted, 1);
    // The size counts all three entries passed in, though one is destroyed and only two are
    // recorded.
    EXPECT_EQ(LiveSave().scoreLargestFossil, 3);
}

TEST_F(ValuationTest, TheDesignersToolsRecordAndValuePiecesWithoutTouchingTheSave) {
    const SkeletonUtility::Pieces pieces = Make(2, 10, kPerfect);
    pieces[1]->myProperties = {};
    SkeletonData data = SkeletonData::Of(pieces);
    data.CreateSchematicObject({pieces[0]});

    EXPECT_EQ(data.savedPieces.size(), 1u);
    // Rewriting the saved pieces from one piece leaves the list of source pieces at two.
    EXPECT_EQ(data.fossilPieces, pieces);
    EXPECT_THAT(LiveSave().unlockedFossils, testing::IsEmpty());
    // A piece valued alone is on another scale: a perfect 10 gives 15 here but 10 from
    // GetAddedFossilValue.
    EXPECT_EQ(SkeletonUtility::fossilValue(*pieces[0]), 15);
    EXPECT_EQ(SkeletonUtility::fossilValue(*pieces[1]), 12);
}

}  // namespace
}  // namespace Tarnwick
