/*
 * Plays the collector's quest cycle in the Lab, from the radio call of a new game to the silence
 * after the last quest. ReturnToTheLab writes the quest state into the save and then enters the
 * level, so that the desk picks its conversation from that state. The tests read the choice back
 * through Selected and move on by talking, which hands in a quest or accepts the next. The last
 * test covers the board, whose notes and strings follow the completed schematics.
 */
#include "engine/animation/cutout_animation.h"
#include "game/fossils/piece_test.h"
#include "game/items/elevator.h"
#include "game/items/gate.h"
#include "game/players/player_manager.h"
#include "game/progression/collector_desk.h"
#include "game/progression/conversation_bookmark.h"
#include "game/progression/dialog_content.h"
#include "game/progression/quest_set.h"
#include "game/progression/questboard_item.h"
#include "game/progression/string_line.h"
#include "support/radio.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CollectorTest : public PieceTest {
protected:
    /// Stands south of the desk, in a game that is past its tutorial.
    void ReturnToTheLab(int questProgress = 0, int activeQuest = 0) {
        // The save can be written only once a game is running. A second call within a test reuses
        // the running game.
        if (!PlayerManager::Instance()) Launch();
        LiveSave().levelProgress = 1;
        LiveSave().questProgress = questProgress;
        LiveSave().activeQuest = activeQuest;
        // The fields above must be set before this, or the desk would still show the former quest.
        EnterLevel("Lab");
        Stand(Desk()->Position() - kForward * 3.0f);
    }

    static Ref<CollectorDesk> Desk() { return FindFirst<CollectorDesk>(); }
    static bool IsFlashing() { return Desk()->mySkeletonAnimation->Object().IsActive(); }
    // Looks up the name behind the bookmark's index in the first sheet.
    static std::string Selected() {
        const Ref<ConversationBookmark> bookmark = Desk()->questConversations;
        return bookmark->myDialogContent->sheets[0].conversations[bookmark->currentConvoIndex].convoName;
    }
};

TEST_F(CollectorTest, ANewGamesElevatorIsShutUntilTheRadioHasBeenAnswered) {
    EnterLevel("Lab");
    Relaunch();
    EnterLevel("Lab", 2);
    RunSeconds(3);
    const Ref<Elevator> elevator = FindFirst<Elevator>();
    // A gate value of 1 is shut and 0 is open.
    EXPECT_EQ(elevator->elevatorGate->gateCurrentValue, 1);
    for (const int player : {0, 1}) EXPECT_LT(Player(player)->Position().z, elevator->Position().z - 2);
    EXPECT_TRUE(IsFlashing());

    ASSERT_TRUE(TalkToTheCollector(*this));
    RunSeconds(2);
    EXPECT_EQ(elevator->elevatorGate->gateCurrentValue, 0);
    EXPECT_FALSE(LiveSave().IsNewGame());
    // With the first quest already accepted, a further talk leads to its middle conversation.
    ASSERT_TRUE(TalkToTheCollector(*this));
    EXPECT_EQ(Selected(), "FirstFind_Middle");

    Relaunch();
    EnterLevel("Lab", 3);
    RunSeconds(2);
    EXPECT_EQ(FindFirst<Gate>()->gateCurrentValue, 0);
    // Once the game is no longer new, players start at the elevator instead of south of its shut
    // gate.
    EXPECT_LT(Distance(Player(2)->Position(), FindFirst<Elevator>()->Position()), 1.5f);
}

TEST_F(CollectorTest, AQuestIsHandedInAndRewardedOnceAndTheNextIsAccepted) {
    ReturnToTheLab();
    EXPECT_FALSE(IsFlashing());
    const Vec3 floor{24, 0, 23};
    Lay("End", floor);
    // Turned by half a circle, so that the two ends face each other and join into one skeleton.
    Lay("End", floor + kForward, 180);
    Settle();
    Stand(floor + kForward - kRight * 0.7f, 90);
    RunFrames(3);
    // Drops earlier sounds, so that the journal sound can only come from handing in the skeleton.
    TakeSounds();
    Hold("Special", 3);
    EXPECT_THAT(TakeSounds(), testing::Contains("event:/UI/Journal_NewEntry"));
    EXPECT_TRUE(IsFlashing());
    EXPECT_EQ(Selected(), "FirstFind_End");

    // The first talk ends quest 0 and the second accepts quest 1.
    for (int talk = 0; talk < 2; ++talk) ASSERT_TRUE(TalkToTheCollector(*this));
    EXPECT_THAT(TakeSounds(), testing::Contains("event:/SFX/Radio_Static"));
    EXPECT_EQ(LiveSave().activeQuest, 1);
    EXPECT_EQ(Selected(), "Backbone_Middle");
    EXPECT_FALSE(IsFlashing());
    // Read after both talks, so the 100 must come from walking to the reward and not from the
    // conversation.
    const int cash = LiveSave().cash;
    ASSERT_TRUE(WalkTo(Desk()->rewardSpawn->Position()));
    RunSeconds(2);
    EXPECT_EQ(LiveSave().cash, cash + 100);
}

TEST_F(CollectorTest, EveryQuestHasItsWordsAndItsRewardAndAfterTheLastTheRadioFallsSilent) {
    // Index 20 is the last of the 21 quests.
    ReturnToTheLab(20, GlobalSave::kQuestOffered);
    const std::vector<Asset<FossilQuest>> quests = PlayerManager::Instance()->collectorQuestSet->quests;
    ASSERT_EQ(quests.size(), 21);
    for (const Asset<FossilQuest>& quest : quests) {
        // Holds in both directions: the last quest must have no reward, and any other must have
        // one.
        EXPECT_EQ(!quest->rewardPrefab, quest == quests.back()) << quest->name;
        for (const char* stage : {"_Intro", "_Middle", "_End"}) {
            EXPECT_GE(Desk()->questConversations->myDialogContent->GetConversationByName(quest->name + stage), 0);
        }
    }
    EXPECT_EQ(Selected(), "Masterpiece_Intro");

    // A progress of 21 is one past the last quest, so its ending is due and nothing follows. After
    // that talk the collector has nothing more to say.
    ReturnToTheLab(21, GlobalSave::kQuestEndingDue);
    EXPECT_EQ(Selected(), "Masterpiece_End");
    ASSERT_TRUE(TalkToTheCollector(*this));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("questProgress = 21")));
    EXPECT_FALSE(TalkToTheCollector(*this));
}

TEST_F(CollectorTest, TheBoardShowsANoteForEachOpenedDoorAndAStringOnlyBetweenTwoNotes) {
    Launch();
    // Three doors are open, but just one string has a note at both of its ends, the one that
    // starts at Wriggler.
    LiveSave().completedSchematics = {"WrigglerSchematic", "StriderSchematic", "TyrantSchematic"};
    ReturnToTheLab();
    std::vector<std::string> shown;
    for (const Ref<QuestboardItem>& item : FindAll<QuestboardItem>()) {
        if (item->note->IsActive()) shown.push_back(item->Name());
        if (item->murderString->Object().IsActive()) shown.push_back("string from " + item->Name());
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAre("Wriggler", "string from Wriggler", "Strider", "Tyrant"));

    const Ref<StringLine> string = FindFirst<StringLine>();
    const std::vector<Vec3>& points = string->lineRenderer->points;
    ASSERT_EQ(points.size(), 10);
    EXPECT_EQ(points.back(), string->stringTarget->Position());
    EXPECT_NEAR(points[5].y, (points.front().y + points.back().y) / 2 + string->curveStrength, 1e-4);
}

}  // namespace
}  // namespace Tarnwick
