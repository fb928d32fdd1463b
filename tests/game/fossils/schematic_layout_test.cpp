/*
 * Checks how a list of pieces becomes a door's outlines, which lists are refused, and how two
 * skeletons are compared. Layout and refusal work on templates alone, without entering a level,
 * and the comparison uses plain data built in place.
 */
#include "game/fossils/schematic_layout.h"

#include "game/fossils/fossil_piece.h"
#include "game/fossils/skeleton_utility.h"
#include "support/world_test.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SchematicLayoutTest = WorldTest;

TEST_F(SchematicLayoutTest, PiecesFollowTheirConnectorsRoundABendAndBackToABranch) {
    DefineTemplate("Door", R"(base: SchematicDoor  position: [10 0 10]  rotation: [0 90 0]
        /Layout { SchematicLayout { pieces: [@SkullBasic @BodyHips @TailLong @SpineStraight @LegStout] } })");
    const auto places = Resources().Template("Door")->GetInChildren<SchematicLayout>()->Places();

    // From the skull, in the door's own space.
    const std::vector<std::pair<Vec3, float>> expected{
        {{0, 0, 0}, 0}, {{-1, 0, 0}, 0}, {{-2, 0, 0}, 0}, {{-1, 0, -1}, 90}, {{-1, 0, -2}, 0}};
    ASSERT_EQ(places.size(), expected.size());
    for (size_t index = 0; index < places.size(); ++index) {
        const auto [offset, yaw] = expected[index];
        EXPECT_THAT(places[index].position - places[0].position, IsNear(AngleAxis(90, kUp) * offset, 0.001f));
        // The door is turned by 90, so that counts as straight. The sign is dropped: for the
        // fourth piece a world yaw of 0 or 180 is equally right.
        EXPECT_NEAR(std::abs(DeltaAngle(90, places[index].yaw)), yaw, 0.1f);
    }
}

TEST_F(SchematicLayoutTest, BakingRefusesADoorThatCanNeverOpen) {
    DefineTemplate("Unsaved", "base: TailLong  FossilInitializer: null");
    Resources().checksContent = true;
    // Left without its closing brace, so that each case can add a component or close it at once.
    const std::string byHand = "/Extra { base: SchematicOutline  position: [0.6 0 -2.25]  rotation: [0 45 0] ";
    const struct {
        std::string pieces;
        std::string more;
        std::string fault;
    } cases[] = {
        {"@SkullBasic @TailLong @TailLong", "", "Piece 3 of the list finds no open connector"},
        {"@SkullBasic @Unsaved", "", "'Unsaved' has no FossilInitializer"},
        {"@SkullBasic", byHand + "}", "wants no piece"},
        {"@SkullBasic", byHand + "SchematicDoorTemplate { desiredPiece: @TailLong } }", "can't both lie"},
    };
    int number = 0;
    for (const auto& each : cases) {
        // A new name for each case, Door1 to Door4, keeps one definition from standing in for
        // another.
        const std::string name = fmt::format("Door{}", ++number);
        DefineTemplate(name,
                       "base: SchematicDoor /Layout { SchematicLayout { pieces: [" + each.pieces + "] } }" + each.more);
        // Asking for the template is what bakes it and reports the fault. The result itself is not
        // needed.
        Resources().Template(name);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(each.fault)));
    }
}

TEST(SchematicToolsTest, SkeletonsOfTheSamePiecesAreComparedByTheirLinks) {
    const auto skeleton = [](std::vector<std::string> ofSpine, std::vector<std::string> ofBody) {
        return SkeletonData{.savedPieces = {{.assetName = "Spine", .connectionNames = ofSpine, .symmetrical = true},
                                            {.assetName = "Body", .connectionNames = ofBody}}};
    };
    const SkeletonData bluePrint = skeleton({"A", "B"}, {"C", "D"});
    // The spine is symmetrical, so swapping its links changes nothing. The same swap on the body
    // makes one of two pieces wrong, hence 50.
    EXPECT_EQ(SkeletonUtility::CompareSkeletons(bluePrint, skeleton({"B", "A"}, {"C", "D"})), 100);
    EXPECT_EQ(SkeletonUtility::CompareSkeletons(bluePrint, skeleton({"A", "B"}, {"D", "C"})), 50);

    SkeletonData other = bluePrint;
    // The links are still the same, but with two spines and no body the sets of pieces differ, and
    // nothing is scored.
    other.savedPieces[1].assetName = "Spine";
    EXPECT_EQ(SkeletonUtility::CompareSkeletons(bluePrint, other), 0);
}

}  // namespace
}  // namespace Tarnwick
