/*
 * Checks that a SkeletonViewer rebuilds a recorded skeleton as a display whose pieces lie as the
 * record has them, centred on the viewer, disabled and without live colliders. The stored
 * WrigglerSchematic record is first compared with a skeleton made from real pieces, and later
 * tests lay that same record out. ShownSkeletonTest builds the animal in its SetUp and keeps the
 * pieces in a list for its tests, while others call BuildSkeleton themselves on the viewer of a
 * LabDisplayTable. Relaunching and entering a level again shows what the save brings back.
 */
#include "game/fossils/skeleton_viewer.h"

#include "engine/base/record.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/fossils/authored_schematic.h"
#include "game/fossils/complete_skeleton.h"
#include "game/fossils/piece_test.h"

namespace Tarnwick {
namespace {

/// The template that the collection shows in place of a real piece.
constexpr std::string_view kShown = "Display";

// Maps a real piece to its display template by suffix: "SkullBasic" becomes "SkullBasicDisplay".
std::string ShownName(const std::string& name) {
    return name + std::string(kShown);
}

class SkeletonViewerTest : public PieceTest {
protected:
    void SetUp() override { PlayInRoom(); }

    // Gives the asset's own data, not a copy. The asset has to exist, because the result of the
    // lookup is dereferenced at once.
    static const SkeletonData& FirstSchematic() {
        return Resources().Find<AuthoredSchematic>("WrigglerSchematic")->skeletonData;
    }
};

// The record of the first door's animal is what the game itself writes of the skeleton that its real pieces make. When
// it fails, it shows the record that the pieces make now.
TEST_F(SkeletonViewerTest, TheFirstSchematicRecordsTheSkeletonThatItsPiecesMake) {
    const std::vector<Ref<FossilPiece>> laid{Lay("TailLong", Cell(4, 5)), Lay("SpineStraight", Cell(5, 5)),
                                             Lay("SkullBasic", Cell(6, 5))};
    Settle();
    // Entry 0 of the skeleton list is read next, so the test stops here unless exactly one
    // skeleton has formed.
    ASSERT_EQ(SkeletonCount(), 1);
    SkeletonData made = SkeletonData::Of(SkeletonUtility::Instance()->completeSkeletons[0]->myFossils);
    for (FossilData& piece : made.savedPieces) {
        // The authored record names display templates both for its pieces and for their
        // neighbours, so both are renamed in the made record. This happens before the trace, so
        // the JSON printed on a failure already carries the display names.
        piece.assetName = ShownName(piece.assetName);
        for (std::string& name : piece.connectionNames) name = ShownName(name);
    }
    const SkeletonData& authored = FirstSchematic();
    SCOPED_TRACE("The pieces make " + ToJson(made));
    ASSERT_EQ(authored.savedPieces.size(), made.savedPieces.size());
    EXPECT_EQ(authored.savedTags, made.savedTags);
    // Pieces are matched by index, so the asset must list them in the same order as myFossils, not
    // merely hold the same three.
    for (size_t index = 0; index < made.savedPieces.size(); ++index) {
        FossilData want = made.savedPieces[index];
        FossilData have = authored.savedPieces[index];
        // Poses are parsed and compared with a tolerance, since comparing their text would fail on
        // the smallest rounding difference.
        const auto wantPose = SaveTransform::Parse(want.transformData);
        const auto havePose = SaveTransform::Parse(have.transformData);
        ASSERT_TRUE(wantPose && havePose) << have.transformData;
        EXPECT_THAT(havePose->position, IsNear(wantPose->position, 1e-3f));
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1
        // for equal poses; only its size counts.
        EXPECT_NEAR(std::abs(dot(havePose->rotation, wantPose->rotation)), 1, 1e-6);
        // Blanking the pose text in both copies lets the JSON comparison cover what else is
        // written without repeating the strict text match on poses.
        want.transformData = have.transformData = "";
        EXPECT_EQ(ToJson(have), ToJson(want));
    }
}

/// A viewer on the floor that lays out the first schematic's animal as soon as it is made.
class ShownSkeletonTest : public SkeletonViewerTest {
protected:
    // The relay calls BuildSkeleton when the object is enabled, so the children already exist once
    // Instantiate returns and can be gathered straight away.
    void SetUp() override {
        SkeletonViewerTest::SetUp();
        DefineTemplate("Viewer", R"(SkeletonViewer {}
            EventRelayHelper { onEnable: [{ target: .  call: BuildSkeleton  withData: WrigglerSchematic.skeletonData }] })");
        viewer = Instantiate(Resources().Template("Viewer"), {kMiddle})->Get<SkeletonViewer>();
        for (const Ref<SceneObject>& child : viewer->Object().Children()) shown.push_back(child->Get<FossilPiece>());
    }

    // Searches the list gathered in SetUp, not the scene. A null entry is never dereferenced, and
    // no match gives null, which a test can assert on.
    Ref<FossilPiece> Shown(std::string_view name) const {
        const auto found = std::ranges::find(shown, name, [](auto piece) { return piece ? piece->Name() : ""; });
        return found == shown.end() ? nullptr : *found;
    }

    static inline const Vec3 kMiddle = Cell(5, 4);
    Ref<SkeletonViewer> viewer;
    std::vector<Ref<FossilPiece>> shown;
};

TEST_F(ShownSkeletonTest, ItsPiecesLieAsRecordedWithTheirMiddleWhereTheViewerStood) {
    ASSERT_EQ(shown.size(), 3u);
    Vec3 middle;
    // Adding a third of each position gives the mean only because the size was just asserted to be
    // 3. Pieces in columns 4, 5 and 6 give 15 / 3 = 5, the viewer's column.
    for (const Ref<FossilPiece>& piece : shown) middle += piece->Position() / 3.0f;
    EXPECT_THAT(middle, IsNear(kMiddle, 1e-4f));
    EXPECT_THAT(viewer->Position(), IsNear(kMiddle, 1e-5f));
    // Tail, spine and skull a cell apart from west to east, as the record has them.
    ASSERT_TRUE(Shown("TailLongDisplay") && Shown("SpineStraightDisplay") && Shown("SkullBasicDisplay"));
    EXPECT_THAT(Shown("SkullBasicDisplay")->Position() - Shown("TailLongDisplay")->Position(),
                IsNear(Vec3(2, 0, 0), 1e-4f));
    EXPECT_THAT(Shown("SpineStraightDisplay")->Position(), IsNear(kMiddle, 1e-4f));
    // Frames run before the lookup, so an object named "temp" may exist during the build but must
    // be gone soon after it.
    RunFrames();
    EXPECT_FALSE(Scenes().FindObject("temp"));
}

TEST_F(ShownSkeletonTest, ItsPiecesAreInertAndKeepNoConnectors) {
    // The places are noted before any time passes, in the order of the list, so that the loop
    // below can compare them by index and notice drift.
    const std::vector<Vec3> places = [&] {
        std::vector<Vec3> at;
        for (const Ref<FossilPiece>& piece : shown) at.push_back(piece->Position());
        return at;
    }();
    RunSeconds(1);
    for (size_t index = 0; index < shown.size(); ++index) {
        const Ref<FossilPiece> piece = shown[index];
        SCOPED_TRACE(piece->Name());
        EXPECT_FALSE(piece->IsEnabled());
        ASSERT_TRUE(piece->Get<Rigidbody>());
        // Gravity and contacts do not move a kinematic body, which lets the piece hold its place
        // with its colliders off.
        EXPECT_TRUE(piece->Get<Rigidbody>()->isKinematic);
        EXPECT_TRUE(std::ranges::none_of(piece->Object().GetAllInChildren<Collider>(),
                                         [](auto collider) { return collider->IsEnabled(); }));
        // Inactive children are searched too, so a connector that was only switched off would
        // still fail here.
        EXPECT_TRUE(piece->Object().GetAllInChildren<FossilConnector>(Inactive::Include).empty());
        EXPECT_THAT(piece->Position(), IsNear(places[index], 1e-5f));
    }
}

TEST_F(ShownSkeletonTest, NobodyTakesHoldOfItNorJoinsAPieceToIt) {
    const Ref<FossilPiece> skull = Shown("SkullBasicDisplay");
    const Vec3 place = skull->Position();
    // The player stands 0.8 south of the skull and then pulls south with Grab held, so a piece
    // that could be held would be dragged along.
    Stand(place - kForward * 0.8f);
    Press("Grab");
    SetStick({0, -1});
    RunSeconds(1);
    Release("Grab");
    SetStick({});
    EXPECT_FALSE(Player()->IsDragging());
    EXPECT_THAT(skull->Position(), IsNear(place, 1e-5f));

    // A real skull let go where the shown one's connector was would have snapped to the shown spine.
    TakeSounds();
    const Ref<FossilPiece> loose = Lay("SkullBasic", place + Vec3(0, 0, -0.1f));
    Settle();
    // Grabbing and letting go on the spot is how SnappingTest makes a piece snap. The skull is
    // only 0.1 off the shown one's place, so distance is not what keeps it loose.
    loose->OnGrab(Player());
    loose->OnRelease(Player());
    RunSeconds(1);
    EXPECT_FALSE(loose->SocketCheck());
    EXPECT_EQ(SkeletonCount(), 0);
    EXPECT_THAT(TakeSounds(), testing::Not(testing::Contains("event:/SFX/Fossil_Snap")));
}

// A record from play names the real pieces, which are saved with a level and wake at start unless the viewer sees to
// it; saved, the shown pieces would come back loose on the next visit.
TEST_F(SkeletonViewerTest, ShownRealPiecesStayAsleepAndAreNotSaved) {
    const Ref<FossilPiece> real = Lay("SkullBasic", Cell(2, 2));
    const SkeletonData record = SkeletonData::Of({real});
    // The laid piece serves only to make the record. It must be gone before the relaunch, or the
    // final search could find it instead of one that the viewer made.
    real->Object().Destroy();
    const Ref<SkeletonViewer> viewer =
        Instantiate(Resources().Template("LabDisplayTable"), {Cell(5, 5)})->Find("Skeleton")->Get<SkeletonViewer>();
    viewer->BuildSkeleton(record);
    RunSeconds(1);
    ASSERT_EQ(viewer->Object().ChildCount(), 1);
    const Ref<FossilPiece> piece = viewer->Object().Child(0)->Get<FossilPiece>();
    EXPECT_EQ(piece->Name(), "SkullBasic");
    EXPECT_FALSE(piece->IsEnabled());
    EXPECT_TRUE(std::ranges::none_of(piece->Object().GetAllInChildren<Collider>(),
                                     [](auto collider) { return collider->IsEnabled(); }));

    Relaunch();
    EnterLevel(kTestLevel);
    // Inactive pieces are included, so even a sleeping copy brought back by the save would be
    // found.
    EXPECT_TRUE(FindAll<FossilPiece>(Inactive::Include).empty());
}

TEST_F(SkeletonViewerTest, AnEmptyRecordMovesNothingAndASecondRecordIsLaidOutToo) {
    const Ref<SkeletonViewer> viewer =
        Instantiate(Resources().Template("LabDisplayTable"), {Cell(5, 5)})->Find("Skeleton")->Get<SkeletonViewer>();
    const Vec3 start = viewer->Position();
    viewer->BuildSkeleton({});
    // An empty record has no middle to centre on, so the viewer has to stay exactly where it was.
    EXPECT_THAT(viewer->Position(), IsNear(start, 1e-6f));
    viewer->BuildSkeleton(FirstSchematic());
    EXPECT_EQ(viewer->Object().ChildCount(), 3);
    EXPECT_THAT(viewer->Position(), IsNear(start, 1e-5f));
}

/// The lab, as a new game finds it.
class CollectionTest : public GameTest {};

TEST_F(CollectionTest, TheLabShowsTheFirstDoorsAnimalOnItsTableAtEveryVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // Only the second visit follows a relaunch, so it would show pieces that were lost or
        // doubled by saving the first.
        if (visit > 0) Relaunch();
        EnterLevel("Lab");
        const Ref<SceneObject> viewer = Object("LabDisplayTable 29 21/Skeleton");
        std::vector<std::string> names;
        Vec3 middle;
        for (const Ref<FossilPiece>& piece : FindAll<FossilPiece>(Inactive::Include)) {
            names.push_back(piece->Name());
            middle += piece->Position() / 3.0f;
            EXPECT_TRUE(piece->Object().IsWithin(*viewer));
        }
        // The list must hold exactly these three names in any order, which also bears out the
        // division by three above.
        EXPECT_THAT(names,
                    testing::UnorderedElementsAre("SkullBasicDisplay", "SpineStraightDisplay", "TailLongDisplay"));
        EXPECT_THAT(middle, IsNear(viewer->Position(), 1e-4f));
    }
}

}  // namespace
}  // namespace Tarnwick
