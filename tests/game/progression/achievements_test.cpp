/*
 * Drives the achievement code through deeds a player could do, and asks after each step which
 * achievements have just unlocked. TakeUnlocked compares the live set with the ids already seen,
 * so a test checks the difference since its last call and has to call it at every step it wants to
 * tell apart. Some tests fire the game's events directly, while others save and reload levels or
 * restart, which shows what is rebuilt from the save. Further down, the pickup of journal notes is
 * tested in a level, and analytics events are read back from the log as JSON.
 */
#include "engine/base/notation.h"
#include "engine/effects/particle_system.h"
#include "engine/platform/system_info.h"
#include "engine/render/camera.h"
#include "game/camera/player_camera.h"
#include "game/core/save_with_level.h"
#include "game/fossils/piece_test.h"
#include "game/fossils/schematic_door.h"
#include "game/items/idol.h"
#include "game/items/powerup.h"
#include "game/players/player_manager.h"
#include "game/progression/cheevo_manager.h"
#include "game/progression/cheevo_tracker.h"
#include "game/progression/journal_event_trigger.h"
#include "game/progression/quest_set.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<std::string>;

class AchievementsTest : public PieceTest {
protected:
    // Looks the manager up on each call, so no test holds a reference to it across a relaunch.
    static CheevoManager& Store() { return *CheevoManager::Instance(); }
    static int Progress(const char* id) { return Store().GetCheevo(id, false)->progress; }

    /// What has been unlocked since the last call, in the order of the set.
    Ids TakeUnlocked() {
        // AddUnique both tests and records the id, so an unlocked achievement is handed out once
        // per test. One that is reset and earned again would not show up here a second time.
        Ids fresh;
        for (const Cheevo& cheevo : Store().liveCheevos) {
            if (cheevo.unlocked && AddUnique(seen, cheevo.id)) fresh.push_back(cheevo.id);
        }
        return fresh;
    }

    // Scores one skeleton of count pieces. The list given to ScoreSkeleton sets the size, and the
    // pieces are destroyed afterwards so that they do not lie in the room during the next deed.
    static void Submit(int count) {
        std::vector<Ref<FossilPiece>> pieces;
        for (int index = 0; index < count; ++index) pieces.push_back(Lay("End", Cell(5, 5)));
        for (const auto& piece : pieces) piece->GetAllClean();
        SkeletonUtility::Instance()->ScoreSkeleton(pieces);
        for (const auto& piece : pieces) piece->Object().Destroy();
    }

    // Ids that TakeUnlocked has already handed out. It belongs to the fixture and not to the game,
    // so it outlives a relaunch.
    Ids seen;
};

// SECRET is never unlocked here, yet COMPLETE_ACHS follows as soon as PLAIN joins THREE: a hidden
// achievement does not hold the set back.
TEST_F(AchievementsTest, CountersUnlockAtTheirMaximumAndTheLastVisibleOneCompletesTheSet) {
    DefineTemplate("Store", R"(CheevoManager { showDebugs: true  referenceCheevos { cheevos: [
        { id: PLAIN } { id: THREE progress: 0 maxProgress: 3 } { id: SECRET hidden: true } { id: COMPLETE_ACHS }] } })");
    LoadSceneText("/Nothing {}");
    Instantiate(Resources().Template("Store"));

    // None of these five calls may unlock anything. PLAIN has no maximum to reach by progress, ids
    // are case-sensitive, and 7 lies beyond the maximum of 3 and is not taken. THREE is then set
    // to 1 and raised to 2, one short.
    Store().AddProgress("PLAIN", 5);
    Store().Unlock("plain");
    Store().SetProgress("THREE", 7);
    Store().SetProgress("THREE", 1);
    Store().AddProgress("THREE", 1);
    EXPECT_THAT(TakeUnlocked(), IsEmpty());
    // The first step takes THREE from 2 to its maximum of 3 and unlocks it; the second leaves the
    // counter at 3.
    for (int again = 0; again < 2; ++again) Store().AddProgress("THREE", 1);
    EXPECT_THAT(TakeUnlocked(), ElementsAre("THREE"));
    EXPECT_EQ(Progress("THREE"), 3);

    // Empties the log, so that the check below sees just the lines of the two Unlock calls. The
    // repeated call must add none.
    TakeLog(Log::Level::Info);
    for (int again = 0; again < 2; ++again) Store().Unlock("PLAIN");
    EXPECT_THAT(TakeLog(Log::Level::Info),
                ElementsAre("Store: Cheevo PLAIN Unlocked!", "Store: Cheevo COMPLETE_ACHS Unlocked!"));

    // The store is asked directly here, because TakeUnlocked remembers ids from before the reset.
    Store().ResetEverything();
    EXPECT_TRUE(Store().NotAchieved("PLAIN"));
    EXPECT_EQ(Progress("THREE"), 0);
}

TEST_F(AchievementsTest, EachDeedEarnsItsOwnAchievementAndANearMissEarnsNone) {
    PlayInRoom(3);
    Define("data/Errand.json", "useCount: true");
    // With two quests in the set, COLLECTOR_ALL falls due at the second AddToQuestCount in the
    // table.
    Define("data/Errands.json", "quests: [Errand Errand]");
    PlayerManager& players = *PlayerManager::Instance();
    players.collectorQuestSet = Resources().Find<QuestSet>("Errands");
    const auto give = [](const char* name) {
        Instantiate(Resources().Template(name))->Get<Powerup>()->Activate(Player());
    };
    // The empty first argument leaves the cause alone to decide which achievement is earned.
    const auto breakBy = [](const char* cause) { SkeletonUtility::FireFossilBroken({}, cause); };

    // The rows share one running game, so their order matters. Five skeletons precede the row that
    // submits six more of two pieces; the first four rows plus those six make ten for
    // SKELETON_010. Fifteen pieces earn BIGGEST without BIGGER, which still comes with ten. The
    // crawler is the fourth cause of breakage and so completes DESTRUCTION_ALL, and the third kind
    // of powerup completes POWERUPS. A dodge counts from 2.5 inclusive. The crush must directly
    // follow DoDodge, with no frames between. Three players and the one added make four, so three
    // removals leave one.
    const struct {
        std::function<void()> deed;
        Ids earned;
        int times = 1;  ///< All but the last earn nothing.
    } cases[] = {
        {[] { Submit(4); }, {"SKELETON_001"}},
        {[] { Submit(5); }, {"SKELETON_BIG"}},
        {[] { Submit(15); }, {"SKELETON_BIGGEST"}},
        {[] { Submit(10); }, {"SKELETON_BIGGER"}},
        {[] { Submit(2); }, {"SKELETON_010", "SKELETON_PERFECT"}, 6},
        {[&] { breakBy("cavein"); }, {"FOSSIL_SMASH"}},
        {[&] { breakBy("lavamander"); }, {"FOSSIL_LAVAMANDER"}},
        {[&] { breakBy("pit"); }, {"FOSSIL_DROP_50"}, 50},
        {[&] { breakBy("crawler"); }, {"FOSSIL_EAT", "DESTRUCTION_ALL"}},
        {SkeletonUtility::FireFossilMoss, {"FOSSIL_MOSS"}},
        {SkeletonUtility::FireSchematicCompleted, {"SCHEMDOOR"}},
        {[&] { players.PlayerFellInPit(); }, {"PIT_DEATHS"}, 25},
        {[&] { players.PlayerUsedItem(ItemType::Lamp); }, {"USE_LAMPS"}, 10},
        {[&] { players.PlayerUsedItem(ItemType::Bridge); }, {"USE_BRIDGES"}, 20},
        {[&] { players.PlayerDodgeRoll(2.49f); }, {}},
        {[&] { players.PlayerDodgeRoll(2.5f); }, {"LONG_JUMP"}},
        {[] { CheevoTracker::Instance()->AddToQuestCount(); }, {"COLLECTOR_ALL"}, 2},
        {[] { LiveSave().SetHiddenPeopleStatus(HiddenPeople::BombPerson, 1); }, {"SHOP_DYNAMITE"}},
        {[] { LiveSave().SetLastLevelComplete(); }, {"COMPLETE_GAME"}},
        {[&] { give("PowerupSpeed"); }, {}},
        {[&] { give("PowerupDig"); }, {}},
        {[&] { give("PowerupStrength"); }, {"POWERUPS"}},
        {[] { Player()->DoDodge(); }, {}},
        {[] { Player()->OnCrush(); }, {"EVADE_CAVEIN"}},
        {[&] { players.AddPlayer(3); }, {"PLAYERS_ALL"}},
        {[&] { players.RemovePlayer(Player(1)); }, {"ALONE"}, 3},
    };
    // The row must be taken by reference, since its index in the message is worked out from its
    // address within the table.
    for (const auto& each : cases) {
        for (int time = 1; time <= each.times; ++time) {
            each.deed();
            // Comparing after every repetition catches an achievement that comes too early as well
            // as one that does not come.
            EXPECT_EQ(TakeUnlocked(), time == each.times ? each.earned : Ids()) << "row " << &each - cases;
        }
    }
}

TEST_F(AchievementsTest, ShopsIdolsAndDoorsComeBackAfterARestartAndTheLastOfEachCompletesThem) {
    PlayInRoom();
    // A copy, because the names are needed again after the relaunch.
    const Ids idols = CheevoTracker::Instance()->allIdolNames;
    ASSERT_EQ(idols.size(), 10u);
    // A note that is not named after an idol must not count as one.
    LiveSave().UnlockJournalNote("Laundry", {});
    EXPECT_THAT(TakeUnlocked(), IsEmpty());
    // Nine of the ten idols, which leaves the last to be found after the restart.
    for (int index = 0; index < 9; ++index) LiveSave().UnlockJournalNote(idols[index], {});
    LiveSave().SetHiddenPeopleStatus(HiddenPeople::LampPerson, 1);
    // This deed earns FOSSIL_MOSS but leaves nothing in the save to rebuild it from, so it is
    // missing from the list expected after the relaunch.
    SkeletonUtility::FireFossilMoss();
    // Read from the achievement itself, so the test follows the data if the number of doors
    // changes.
    const int doors = Store().GetCheevo("SCHEMDOOR_ALL", false)->maxProgress;
    // Starts at 1 and so completes one door fewer than the maximum.
    for (int door = 1; door < doors; ++door) LiveSave().CompleteSchematic(fmt::format("Door{}", door));

    Relaunch();
    // Nothing was taken before the relaunch, so this list holds what the restarted game worked out
    // from the save.
    EXPECT_THAT(TakeUnlocked(), ElementsAre("SCHEMDOOR", "SHOP_LAMP", "IDOL_1"));
    EXPECT_EQ(Progress("IDOL_ALL"), 9);
    EXPECT_EQ(Progress("SCHEMDOOR_ALL"), doors - 1);
    LiveSave().UnlockJournalNote(idols.back(), {});
    SkeletonUtility::FireSchematicCompleted();
    EXPECT_THAT(TakeUnlocked(), ElementsAre("SCHEMDOOR_ALL", "IDOL_ALL"));

    // A save that holds every door unlocks the count at once, however many the cheats opened.
    LiveSave().CompleteSchematic("Door0");
    // Along with Door1 to the one numbered doors - 1, the save now names doors + 1 of them, one
    // more than the maximum.
    LiveSave().CompleteSchematic("Door99");
    Relaunch();
    // TakeUnlocked would stay silent here, because it has already reported this id before the
    // relaunch.
    EXPECT_TRUE(Store().Achieved("SCHEMDOOR_ALL"));
}

TEST_F(AchievementsTest, TheLabRewardsAHoardAndHalfAMinuteOfDraggingHoweverManyDrag) {
    // The map holds 10 + 9 = 19 gems. One laid piece makes 20, which is not yet a hoard, and the
    // second makes 21, which is.
    DefineLevel("Lab", R"(world: Lab  version: 1.0000.00.01  origin: [20 20]  legend { g { saved: GemLava } }
        map: ["gggggggggg" "ggggggggg." ".........." ".........." ".........." "1...2....."])");
    EnterLevel("Lab", 2);
    Lay("End", Cell(2, 1));
    // Entering the level again saves what lies in it and loads it back, and the hoard is judged on
    // arrival.
    EnterLevel("Lab", 2);
    ASSERT_EQ(FindAll<SaveWithLevel>().size(), 20u);
    EXPECT_THAT(TakeUnlocked(), IsEmpty());
    Lay("End", Cell(5, 1));
    EnterLevel("Lab", 2);
    EXPECT_THAT(TakeUnlocked(), ElementsAre("LAB_HOARD"));

    // Puts the players at x = 1 and x = 4, facing east towards the pieces laid at x = 2 and x = 5.
    for (const int player : {0, 1}) Stand(Cell(1 + 3 * player, 1), 90, player);
    Settle();
    for (const int player : {0, 1}) Press("Grab", player);
    // Were the time added up per player, two of them would have 58 seconds by now and the
    // achievement would come too early. Two more seconds bring the shared time to 31.
    RunSeconds(29);
    ASSERT_TRUE(Player(0)->IsDragging() && Player(1)->IsDragging());
    EXPECT_THAT(TakeUnlocked(), IsEmpty());
    RunSeconds(2);
    EXPECT_THAT(TakeUnlocked(), ElementsAre("LAB_FURNITURE"));
}

TEST_F(AchievementsTest, AnIdolCountsWhenItIsLiftedInTheLastLevelAndWhenItIsLost) {
    // The same lift and drop is played in both levels, and just the last one rewards it. Its idol
    // is left lying there for the loss tested below.
    for (const auto& [level, earned] : {std::pair{kTestLevel, Ids()}, {"29Final", Ids{"IDOL_TREASUREHOARD"}}}) {
        DefineLevel(level, R"(world: DigSite  version: 1.0000.00.01  origin: [20 20]
            legend { i { saved: Idol } }  map: ["1i."])");
        EnterLevel(level);
        const Ref<Idol> idol = FindFirst<Idol>();
        ASSERT_TRUE(idol->OnPickup(Player()));
        idol->OnDrop(Player());
        EXPECT_EQ(TakeUnlocked(), earned) << level;
    }
    FindFirst<Idol>()->Object().Destroy();
    // The loss is noticed while frames run, not in the call to Destroy.
    RunFrames();
    EXPECT_THAT(TakeUnlocked(), ElementsAre("DROP_IDOL"));
}

TEST_F(AchievementsTest, TheElevatorIsFullWhenItArrivesWithTwelveThings) {
    Play({".ooo.", ".oEo.", ".ooo.", "....."}, "legend { E { tile: Pit  scene: Elevator } }");
    int aboard = 0;
    // The count aboard carries over, so the second round adds one gem to the eleven that have
    // travelled along.
    for (const auto& [cargo, earned] : {std::pair{11, Ids()}, {12, Ids{"ELEVATOR_ITEMS"}}}) {
        for (; aboard < cargo; ++aboard) {
            // Spreads the gems over a grid four wide. Number 11, the twelfth, lands in column 3
            // and row 2, at 2.9 and 2.6.
            const Vec3 place = Cell(1.1f + 0.6f * (aboard % 4), 1.4f + 0.6f * (aboard / 4));
            Instantiate(Resources().Template("GemLava"), {place});
        }
        Settle();
        EnterLevel(kTestLevel);
        EXPECT_EQ(TakeUnlocked(), earned) << cargo;
    }
}

using NotePickupTest = GameTest;

TEST_F(NotePickupTest, ANoteIsCollectedOnceAndTheLevelsRecordCountsThoseLeft) {
    // Blank has no note name and is not counted, so the level starts with two notes to find. Near
    // switches off Candle when it is collected and Ghost when it had been collected before, which
    // tells the two events apart.
    Play({"1......", "......."}, R"(scene {
        /Near { base: NotePickup  position: [22 0 21]  JournalEventTrigger { noteName: Near
            onNoteCollected: [{ target: Candle  call: SetActive  with: false }]
            onNoteWasAlreadyCollected: [{ target: Ghost  call: SetActive  with: false }] } }
        /Far { base: NotePickup  position: [26 0 20]  JournalEventTrigger { noteName: Far } }
        /Blank { base: NotePickup  position: [26 0 21] }
        /Candle {}  /Ghost {} })");
    const auto notesLeft = [] {
        // The record is brought up to date by saving, so it must be saved before it is read.
        Loader::Instance()->Save();
        return Loader::Instance()->GetLevelData(kTestLevel, false)->undiscoveredNotes;
    };
    EXPECT_EQ(notesLeft(), 2);

    // Each page shows its face to the camera, top up, as it hovers.
    for (float seconds : {0.4f, 1.1f}) {
        RunSeconds(seconds);
        const Ref<SceneObject> sheet = Object("Far/Visuals/Page/Sheet");
        const Vec3 toCamera = PlayerCamera::Instance()->thisCamera->Position() - sheet->Position();
        // The sideways part of the direction is left out, as the sheet leans to the camera in
        // height and depth without turning to the side.
        EXPECT_LT(Angle(sheet->Up(), glm::normalize(Vec3(0, toCamera.y, toCamera.z))), 1);
        EXPECT_GT(sheet->Forward().y, 0.3f);
    }

    // Taken before the pickup, so that the reference can be seen to go empty once the page is
    // gone.
    const Ref<SceneObject> page = Object("Near/Visuals/Page");
    const Ref<ParticleSystem> glints = On<ParticleSystem>("Near/Particle System");
    ASSERT_TRUE(WalkTo(Cell(2, 1)));
    EXPECT_THAT(LiveSave().newJournalNotes, ElementsAre("Near"));
    EXPECT_FALSE(Object("Candle")->IsActive());
    EXPECT_FALSE(glints->IsEmitting());
    EXPECT_GT(page->Position().y, 0.7f);
    EXPECT_EQ(notesLeft(), 1);
    RunSeconds(2);
    EXPECT_FALSE(page);

    // The reload brings Candle back, and it stays on because the note now raises the other event,
    // which hides Ghost.
    EnterLevel(kTestLevel);
    EXPECT_TRUE(Object("Candle")->IsActive());
    EXPECT_FALSE(Object("Ghost")->IsActive());
    EXPECT_EQ(notesLeft(), 1);
}

class AnalyticsTest : public GameTest {
protected:
    /// The values of the last event of that name; null if there was none.
    Value Last(const std::string& name) {
        // Reading the log empties it, so its lines are kept. Each goes to the front, which makes
        // the first match below the latest event. The space that ends head keeps one event's name
        // from matching a longer one.
        for (const std::string& line : TakeLog(Log::Level::Info)) heard.insert(heard.begin(), line);
        const std::string head = "Analytics " + name + " ";
        for (const std::string& line : heard) {
            if (line.starts_with(head)) return ParseJson(line.substr(head.size())).value();
        }
        return {};
    }

    // Log lines gathered so far, newest first.
    std::vector<std::string> heard;
};

TEST_F(AnalyticsTest, TheMachineIsReportedInRoundFigures) {
    // The figures must be set before Launch, which sends the report. Both lie halfway and go to
    // the even neighbour: 32.5 hundreds to 32, and 15.5 thousands to 16.
    System().processorMegahertz = 3250;
    System().memoryMegabytes = 15'500;
    Launch();
    EXPECT_EQ(Last("SystemReport")["CPU Speed"].AsInt(), 3200);
    EXPECT_EQ(Last("SystemReport")["Memory"].AsInt(), 16'000);
}

TEST_F(AnalyticsTest, OnlyAnUncompletedLevelIsTimedAndItsDoorStopsOneOfTheClocks) {
    Play({"1...."}, "scene { /Door { base: WrigglerDoor  position: [30 0 30] } }");
    const Ref<SchematicDoor> door = FindFirst<SchematicDoor>();
    RunSeconds(2);
    door->OnSchematicCompleted.Raise(door);
    // The space at the end belongs to this key; TimeInLevel below uses a key without it.
    const float untilDoor = Last("SchematicCompleted")["Level Time "].AsFloat();
    EXPECT_NEAR(untilDoor, 2.6f, 0.3f);

    RunSeconds(3);
    LiveSave().CompleteActiveQuest();
    const Value quest = Last("QuestCompleted");
    Ids keys;
    for (const auto& member : quest.Members()) keys.push_back(member.key);
    EXPECT_THAT(keys, ElementsAre("UID", "Quest Number", "Level", "Level Time ", "Cash", "Session Time",
                                  "Number of Players", "Version"));
    // Three more seconds have passed, but the door stopped this clock, so the quest reports the
    // same time.
    EXPECT_EQ(quest["Level Time "].AsFloat(), untilDoor);

    Player()->OnCrush();
    ASSERT_TRUE(RunUntil([&] { return !Last("PlayerDeath").IsNull(); }));
    EXPECT_EQ(Last("PlayerDeath")["Reason"].AsString(), "OnCrush");

    // Marks the level as completed. The visit that ends now is still reported, and its clock ran
    // on past the door; the next visit reports 0.
    LiveSave().levelProgress = 1;
    EnterLevel(kTestLevel);
    EXPECT_GT(Last("TimeInLevel")["Level Time"].AsFloat(), untilDoor + 3);
    EnterLevel(kTestLevel);
    // The fallback of -1 keeps a missing field from passing for the expected 0.
    EXPECT_EQ(Last("TimeInLevel")["Level Time"].AsFloat(-1), 0);
}

}  // namespace
}  // namespace Tarnwick
