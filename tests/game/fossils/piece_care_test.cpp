/*
 * Puts one plain piece in front of the player and follows what can happen to it: brushing, moss,
 * blows, crushing, falling and saving. SetUp listens for broken fossils before the room starts, so
 * each test can compare the causes reported. Most tests wait with Settle first, because a piece
 * that was just laid refuses damage.
 */
#include "engine/physics/rigidbody.h"
#include "game/fossils/piece_test.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;

/// Dirt, moss, damage, loss and saving.
class PieceCareTest : public PieceTest {
protected:
    void SetUp() override {
        SkeletonUtility::OnFossilBroken.Subscribe(
            this, [this](Ref<FossilPiece>, const std::string& cause) { causes.push_back(cause); });
        PlayInRoom();
        piece = Lay("End", Cell(5, 4));
        // Just south of the piece and facing north, so that a stroke or a grab reaches it without
        // walking.
        Stand(Cell(5, 3.3f));
    }

    void Brush(int strokes) {
        for (int stroke = 0; stroke < strokes; ++stroke) {
            Tap("Action");
            // Leaves each stroke time to finish before the next tap.
            RunSeconds(0.4f);
        }
    }

    Ref<FossilPiece> piece;
    std::vector<std::string> causes;
};

TEST_F(PieceCareTest, ThreeStrokesCleanThePieceInFrontAndNoOther) {
    const Ref<FossilPiece> other = Lay("End", Cell(6, 4));
    Settle();
    // One stroke more than the dirt needs: it goes 3, 2, 1, 0 and the fourth finds nothing to
    // sweep. Hence only three sounds below, with Clean at 1 just for the stroke that reaches 0.
    Brush(4);

    EXPECT_EQ(piece->myProperties.currentDirtiness, 0);
    EXPECT_EQ(other->myProperties.currentDirtiness, 3);
    std::vector<float> clean;
    for (const SoundCue& cue : Sound().TakeRecord()) {
        if (cue.path == "event:/SFX/Fossil_Sweep") clean.push_back(cue.parameters.at("Clean"));
    }
    EXPECT_THAT(clean, ElementsAre(0, 0, 1));

    // From 0 the four splashes give 1, 2, 3 and 3 again, since dirt stops at its maximum.
    for (int splash = 0; splash < 4; ++splash) piece->GetDirty();
    EXPECT_EQ(piece->myProperties.currentDirtiness, 3);
}

TEST_F(PieceCareTest, MossWeighsAPieceDownUntilItIsBrushedOff) {
    int overgrown = 0;
    SkeletonUtility::OnFossilMossy.Subscribe(this, [&] { ++overgrown; });
    const float mass = piece->myRigidbody->mass;
    piece->ApplyMoss();
    RunSeconds(9);
    EXPECT_NEAR(piece->myRigidbody->mass, 3 * mass, mass / 100);
    EXPECT_FALSE(piece->connectors[0]->IsOpen());

    // Five strokes must not be enough. The loop below allows up to four more, so the moss has to
    // go between the sixth and the ninth, and a piece that never comes clean can't hang the test.
    Brush(5);
    EXPECT_TRUE(piece->mossy);
    for (int more = 0; more < 4 && piece->mossy; ++more) Brush(1);
    EXPECT_FALSE(piece->mossy);
    // The strokes went into the moss alone and left the dirt below it untouched.
    EXPECT_EQ(piece->myProperties.currentDirtiness, 3);

    piece->ApplyMoss();
    RunSeconds(9);
    EXPECT_EQ(overgrown, 1);
}

TEST_F(PieceCareTest, ThirdHitBreaksAPieceButNoneCountsAtFirstOrFromAPlayer) {
    // Still within the time in which a new piece can't be broken. Each refused blow of 3 equals
    // the three blows of 1 that break the piece later, so one that counted would show.
    RunSeconds(0.3f);
    EXPECT_FALSE(piece->OnDamage(3, {}));
    EXPECT_FALSE(piece->OnCrush());
    Settle();
    EXPECT_FALSE(piece->OnDamage(3, &Player()->Object()));

    TakeSounds();
    for (int hit = 0; hit < 3; ++hit) {
        ASSERT_TRUE(piece);
        EXPECT_TRUE(piece->OnDamage(1, {}));
        RunFrames();
    }
    EXPECT_FALSE(piece);
    const std::vector<std::string> heard = TakeSounds();
    EXPECT_EQ(std::ranges::count(heard, "event:/SFX/Fossil_Hit"), 2);
    EXPECT_EQ(std::ranges::count(heard, "event:/SFX/Fossil_Break"), 1) << "The last blow breaks it.";
    // Breaking by plain damage reports no cause to the listener.
    EXPECT_THAT(causes, ElementsAre());
}

TEST_F(PieceCareTest, CrushingAHeldPieceBreaksItOnceAndFreesItsHolder) {
    Settle();
    ASSERT_TRUE(hauler.Grab(piece, -kForward));
    piece->OnCrush();
    // The second call comes in the same frame, before the piece is gone, and must not report
    // another break.
    piece->OnCrush();
    RunFrames();

    EXPECT_FALSE(piece);
    EXPECT_THAT(causes, ElementsAre("cavein"));
    EXPECT_FALSE(Player()->IsDragging());
    EXPECT_TRUE(WalkTo(Cell(2, 2)));
}

TEST_F(PieceCareTest, OnlyAPieceThatWasJustLetGoCountsAsDroppedInAPit) {
    const Ref<FossilPiece> untouched = Lay("End", Cell(8, 6));
    // Lets both pieces lie for a while, so that being laid can't pass for being dropped. Only the
    // grab and release then set them apart.
    RunSeconds(5);
    ASSERT_TRUE(hauler.Grab(piece, -kForward));
    hauler.LetGo();
    for (const auto& each : {piece, untouched}) each->Object().SetPosition(WithY(each->Position(), -3));
    RunSeconds(2.2f);

    // Both are lost in the pit, but only the one just let go is reported.
    EXPECT_FALSE(piece || untouched);
    EXPECT_THAT(causes, ElementsAre("pit"));
}

TEST_F(PieceCareTest, ItsStateIsSavedAndAnUnusableRecordIsPassedOver) {
    Settle();
    const Ref<FossilInitializer> saved = piece->GetInitializer();
    const std::string fresh = saved->GetExtraData();
    for (const char* record :
         {"", "[1", R"({"maxDurability":0})", R"({"maxDirtiness":0,"currentDirtiness":0})",
          R"({"currentDurability":1e9})", R"({"currentDirtiness":-50})", R"({"mossAmount":1e30})"}) {
        // The same initializer takes all the records in turn, so even a partly applied one would
        // show against the fresh state.
        saved->ProcessExtraData(record);
        EXPECT_EQ(saved->GetExtraData(), fresh) << record;
    }

    saved->ProcessExtraData(R"({"currentDurability":1,"currentDirtiness":2,"initilized":false,"worldType":3})");
    Relaunch();
    EnterLevel(kTestLevel);
    // Entering the level again builds a new object, so the old reference has to be replaced before
    // reading.
    piece = On<FossilPiece>("End");
    EXPECT_EQ(piece->myProperties.currentDurability, 1);
    EXPECT_EQ(piece->myProperties.currentDirtiness, 2);
    EXPECT_EQ(piece->myProperties.worldType, World::Lava);
    EXPECT_FALSE(piece->IsEnabled());
}

}  // namespace
}  // namespace Tarnwick
