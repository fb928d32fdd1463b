/*
 * Checks fossil quests at three levels: how one quest judges a list of pieces, how a set looks up
 * the quests it lists, and what the content check says about the whole campaign. The tests write
 * records and templates with Define and DefineTemplate and then fetch them by name through
 * Resources(), so a definition has to come before its lookup. The campaign tests use the game's
 * own content: one replaces parts of it to provoke faults, the other assembles skeletons from its
 * pieces and lets the content check judge them as door layouts.
 */
#include <set>

#include "engine/scene/content_check.h"
#include "game/fossils/fossil_piece.h"
#include "game/grid/item_drop_set.h"
#include "game/progression/quest_set.h"
#include "support/world_test.h"

namespace Tarnwick {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using QuestTest = WorldTest;

TEST_F(QuestTest, AQuestTakesTheSkeletonsThatPassTheTestsItUses) {
    DefineTemplate("Head", "FossilPiece { fossilTags: [medium skull] }");
    DefineTemplate("Rump", "FossilPiece { fossilTags: [medium tail] }");
    const auto head = Resources().Template("Head")->Get<FossilPiece>();
    const auto rump = Resources().Template("Rump")->Get<FossilPiece>();

    // A requirement counts only when its use flag is on, so the wing quest takes a lone head.
    // Without a comparisonSign the count must exceed requiredCount: two pieces fail against 2,
    // three pass. Tags are weighed by number: one head cannot meet [skull skull], yet two heads
    // meet [skull tail] with no tail among them. A null piece is tolerated and matches nothing.
    // With both flags on, both tests must pass, so in the last row the skull is found but 2 is not
    // more than 2.
    const struct {
        std::string quest;
        std::vector<Ref<FossilPiece>> pieces;
        bool taken;
    } cases[] = {
        {"requiredCount: 9 requiredTags: [wing]", {head}, true},
        {"useCount: true requiredCount: 2", {head, rump}, false},
        {"useCount: true requiredCount: 2", {head, rump, rump}, true},
        {"useCount: true requiredCount: 2 comparisonSign: EqualTo", {head, rump}, true},
        {"useCount: true requiredCount: 2 comparisonSign: LessThan", {head, rump}, false},
        {"useTags: true", {head}, true},
        {"useTags: true requiredTags: [skull skull]", {head, rump, nullptr}, false},
        {"useTags: true requiredTags: [skull tail]", {head, head}, true},
        {"useTags: true requiredTags: [skull] useCount: true requiredCount: 2", {head, rump}, false},
    };
    int number = 0;
    for (const auto& each : cases) {
        // A new name for each row makes the lookup by name return this row's quest and not an
        // earlier one.
        const std::string name = fmt::format("Quest{}", ++number);
        Define("data/" + name + ".json", each.quest);
        EXPECT_EQ(Resources().Find<FossilQuest>(name)->QuestMatchesSkeleton(each.pieces), each.taken) << each.quest;
    }
}

TEST_F(QuestTest, ASetFindsItsOwnQuestsOnly) {
    for (const std::string name : {"First", "Second", "Stray"}) Define("data/" + name + ".json", "useCount: true");
    Define("data/Chain.json", "quests: [First Second]");
    const auto chain = Resources().Find<QuestSet>("Chain");

    // The name lookup ignores case, and indices count from 0 in the order of the quests list.
    EXPECT_EQ(chain->GetIndexOfQuest(chain->GetQuestByName("sECOND")), 1);
    // The set holds two quests, so -1 and 2 lie just outside either end; both give null.
    EXPECT_FALSE(chain->GetQuestByIndex(-1));
    EXPECT_FALSE(chain->GetQuestByIndex(2));
    EXPECT_EQ(chain->GetIndexOfQuest(Resources().Find<FossilQuest>("Stray")), -1);
    // Asking for the index of a quest outside the set is reported as an error besides returning
    // -1. ElementsAre wants exactly this one message, so the lookups by a bad index must have
    // stayed silent.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("GetIndexOfQuest(Stray) failed")));
}

TEST_F(QuestTest, TheCheckHoldsTheBoardTheIdolsAndTheQuestsToTheCampaign) {
    DropWorld();
    // The untouched campaign has to pass first; otherwise the faults below could not be put down
    // to the replacements.
    EXPECT_THAT(CheckAllContent(Content()), IsEmpty());

    // This schematic exists but no door uses it, so a note that names it is a fault. The board
    // below carries just two notes, which leaves the doors of the other schematics without one.
    Define("data/NowhereSchematic.json", "class: AuthoredSchematic");
    DefineTemplate("LabQuestBoard", R"(/Cork {
        /Wriggler { base: BoardItem  QuestboardItem { mySchematic: WrigglerSchematic } }
        /Stray { base: BoardItem  QuestboardItem { mySchematic: NowhereSchematic } } })");
    // A bare world in place of the last scene takes its idol's note away, and the empty drop table
    // leaves no piece to meet the quest for a spine.
    DefineScene("29Final", "/World { base: AbyssWorld }");
    Define("data/DropTable.json", "class: ItemDropSet  itemDrops: []");
    const std::vector<std::string> faults = CheckAllContent(Content());
    for (const char* fault :
         {"'Stray' names NowhereSchematic, which no door of the campaign has",
          "02DigSite's door of StriderSchematic has no note", "28Lava's door of ElderDrakeSchematic has no note",
          "No level of the campaign lays the idol's note Idol29", "The quest Serpent asks for a piece that is spine"}) {
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
    }
    // Wriggler has both a note and a door. This guards against a check that would complain about
    // every schematic.
    EXPECT_THAT(faults, Not(Contains(HasSubstr("WrigglerSchematic"))));
}

/// The quests that ask for many of a kind can each be met by one skeleton of pieces that the levels yield, laid joint
/// to joint with none in another's way.
TEST_F(QuestTest, EachQuestForManyOfAKindHasASkeletonThatTheLevelsYield) {
    // Each list serves twice: as the pieces that the quest judges and, in the same order, as the
    // pieces of a probe layout.
    const std::pair<const char*, std::vector<std::string>> skeletons[] = {
        {"Serpent",
         {"SkullBasic", "SpineStraight", "SpineStraight", "SpineStraight", "SpineStraight", "SpineStraight",
          "SpineStraight", "SpineStraight", "SpineStraight", "SpineStraight", "SpineStraight", "TailLong"}},
        {"Committee", {"SkullRex", "BodyFourWay", "SkullBasic", "SkullBasic", "SkullBasic"}},
        {"AllFours",
         {"SkullBasic", "BodyFourWay", "LegStout", "LegStout", "SpineStraight", "BodyFourWay", "LegStout", "LegStout",
          "TailLong"}},
        {"Meadow",
         {"SkullHorned", "SpineNeck", "BodyFourWay", "LegStout", "LegStout", "SpinePlated", "BodyFourWay", "LegStout",
          "LegStout", "TailClub"}},
        {"Masterpiece",
         {"BigSkull", "SpineNeck", "BodyFourWay", "LegStout", "LegStout", "SpineStraight", "BodyFourWay", "LegStout",
          "LegStout", "SpineStraight", "SpineStraight", "SpineStraight", "SpineStraight", "SpineStraight", "TailLong"}},
    };
    std::set<std::string> yielded;
    for (const ItemDropLevel& level : Resources().Find<ItemDropSet>("DropTable")->itemDrops) {
        for (const ItemDropInfo& item : level.items) {
            if (item.itemPrefab) yielded.insert(item.itemPrefab->name);
        }
    }
    for (const auto& [quest, names] : skeletons) {
        SCOPED_TRACE(quest);
        std::vector<Ref<FossilPiece>> pieces;
        for (const std::string& name : names) {
            // Only the kind is looked up, not how many of it the levels drop; a name that a
            // skeleton repeats needs a single entry in the table.
            EXPECT_TRUE(yielded.contains(name)) << name;
            pieces.push_back(Resources().Template(name)->Get<FossilPiece>());
        }
        EXPECT_TRUE(Resources().Find<FossilQuest>(quest)->QuestMatchesSkeleton(pieces));
        // The bracket brings the first @ and the separator the others, so Committee becomes
        // "pieces: [@SkullRex @BodyFourWay @SkullBasic ...]". Doubled braces come out of the
        // format as single ones.
        DefineTemplate(fmt::format("{}Probe", quest),
                       fmt::format("base: SchematicDoor  /Layout {{ SchematicLayout {{ pieces: [@{}] }} }}",
                                   fmt::join(names, " @")));
    }
    DropWorld();
    // One run after the loop judges the probes together with the campaign, so it must not move
    // above their definitions.
    EXPECT_THAT(CheckAllContent(Content()), IsEmpty());
}

}  // namespace
}  // namespace Tarnwick
