/*
 * Opens the journal from the pause menu and works it with stick and buttons, as a player would.
 * Notes are unlocked through the save or by the triggers in a level, and the tests then read the
 * book's objects by path: Ink tells how far a note is drawn, and OpenPages which pages show. The
 * helpers build on one another, with OpenJournal made of Push and Nudge, and each lets frames run
 * so that the menus can react. Notes new to the save wait in newJournalNotes until the book has
 * drawn them, which is why many tests look at that list too.
 */
#include "game/progression/journal.h"

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/selection.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_label.h"
#include "game/core/level_set.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/progression/cheevo_manager.h"
#include "game/progression/journal_event_trigger.h"
#include "game/progression/journal_note.h"
#include "game/progression/journal_note_page.h"
#include "game/progression/journal_slider.h"
#include "game/progression/quest_set.h"
#include "game/ui/pause_screen.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class JournalTest : public GameTest {
protected:
    void PlayRoom() { Play({"...", "1.."}); }

    // Tilts the stick and lets it go again. Without the return to the centre, a second nudge the
    // same way would be one long tilt and not a new step.
    void Nudge(Vec2 direction) {
        for (const Vec2& tilt : {direction, Vec2(0)}) {
            SetStick(tilt);
            RunFrames(2);
        }
    }

    void Push(std::string_view action) {
        Tap(action);
        RunFrames(4);
    }

    void OpenJournal() {
        Push("Start");
        // Walks down the menu until the entry is found. The limit of eight steps ends the search
        // if it is missing, so the test fails instead of hanging.
        for (int step = 0; step < 8 && Selected() != "ReadJournal"; ++step) Nudge({0, -1});
        Push("Submit");
        RunSeconds(1);
    }

    /// The score page, which comes after every spread of notes.
    static int ScorePage() { return static_cast<int>(Part("PageSlider")->Get<JournalSlider>()->notePages.size()) - 1; }

    // Turns by as many pages as given, forwards if positive and backwards if negative, and then
    // gives the last page time to open.
    void Leaf(int pages) {
        for (int step = 0; step < std::abs(pages); ++step) Nudge({pages > 0 ? 1 : -1, 0});
        RunSeconds(1);
    }

    /// The last spread of notes, just before the score page.
    static Ref<JournalNotePage> LastNotes() {
        const auto& pages = Part("PageSlider")->Get<JournalSlider>()->notePages;
        return pages[pages.size() - 2];
    }
    static int LastNotesIndex() {
        return static_cast<int>(Part("PageSlider")->Get<JournalSlider>()->notePages.size()) - 2;
    }

    static std::string Selected() { return Selection().Selected() ? Selection().Selected()->name : ""; }
    static std::string Text(std::string_view path) { return Part(path)->Get<TextLabel>()->text; }
    // The opacity of a note's text: 0 while it is not drawn and 1 when it is complete.
    static float Ink(const std::string& note) { return Part(note + "/Text")->Get<TextLabel>()->color.a; }

    static Ref<SceneObject> Part(std::string_view path) {
        // The first name is searched for at any depth below the journal, and the rest is a path
        // from there. "FirstCamp/Text" finds FirstCamp and then its child Text. Without a slash,
        // substr takes the whole path and the object found first is the result.
        const size_t slash = path.find('/');
        const Ref<SceneObject> first = Journal::Find()->Object().FindBelow(path.substr(0, slash));
        return slash == path.npos ? first : first->Find(path.substr(slash + 1));
    }

    /// The last page of notes, which comes before the score page.
    static Ref<JournalNotePage> LastNotesPage() {
        const std::vector<Ref<JournalNotePage>>& pages = Journal::Find()->journalSlider->notePages;
        return pages[pages.size() - 2];
    }
    static int LastNotesPageNumber() { return static_cast<int>(Journal::Find()->journalSlider->notePages.size()) - 2; }

    static std::vector<std::string> OpenPages() {
        std::vector<std::string> names;
        for (const Ref<JournalNotePage>& page : FindAll<JournalNotePage>()) {
            // Pages are told apart by opacity, so one that is still fading counts as open.
            if (page->myCanvas->alpha > 0) names.push_back(page->Name());
        }
        return names;
    }
};

TEST_F(JournalTest, EveryLevelsNotesAreInTheBookAndAllTheTotalsAgree) {
    // Looked up with at(), which throws for a world that is not listed, so a new world besides the
    // Lab needs an entry here.
    const std::map<World, std::string> worldCheevos = {{World::DigSite, "JOURNAL_DIGSITE"},
                                                       {World::Mushroom, "JOURNAL_MUSHROOM"},
                                                       {World::Lava, "JOURNAL_MAGMA"},
                                                       {World::Abyss, "JOURNAL_ABYSS"}};
    Launch();
    int total = 0;
    for (const WorldMapProperties& world : Loader::Instance()->levelSet->worlds) {
        if (world.worldType == World::Lab) continue;
        const std::string& cheevo = worldCheevos.at(world.worldType);
        for (const LevelMapProperties& level : world.levels) {
            // Just the first of a level's possible scenes is played, and it stands for the level's
            // total.
            const std::string& name = level.possibleLevels.front();
            SCOPED_TRACE(name);
            EnterLevel(name);
            // Three counts must agree: the level's record, the triggers present in the scene and
            // the total written in the level set.
            EXPECT_EQ(Loader::Instance()->GetLevelData(name, false)->undiscoveredNotes, level.totalNotes);
            EXPECT_EQ(JournalEventTrigger::CountUndiscovered(), level.totalNotes);
            // Checked before the level's notes are taken, so the world's achievement must wait for
            // its last level.
            EXPECT_FALSE(CheevoManager::Instance()->Achieved(cheevo));
            for (const Ref<JournalEventTrigger>& note : FindAll<JournalEventTrigger>())
                note->UnlockJournalNote(Player());
            total += level.totalNotes;
        }
        EXPECT_TRUE(CheevoManager::Instance()->Achieved(cheevo)) << cheevo << ", with the journal closed";
    }
    // The book must hold as many notes as the levels add up to; a note in one but not in the other
    // breaks the equality.
    EXPECT_EQ(std::ssize(Journal::Find()->Notes()), total);
    for (const Ref<JournalNote>& note : Journal::Find()->Notes()) EXPECT_TRUE(note->IsUnlocked()) << note->noteName;
    EXPECT_TRUE(CheevoManager::Instance()->Achieved("JOURNAL_ALL")) << "every note of the campaign is in the book";
}

TEST_F(JournalTest, PausingAfterAFindDrawsTheNoteAndTheOverviewCountsIt) {
    Launch();
    EnterLevel("01DigSite");
    LiveSave().levelProgress = 1;
    const Vec3 place = FindFirst<JournalEventTrigger>()->Position();
    // Starts one step to the west, so that the note is picked up by walking into it.
    Player()->Object().SetPosition(place - kRight);
    ASSERT_TRUE(WalkTo(place, 0, 0.3f));

    Push("Start");
    // SkipNote is selected while a note is being drawn. The ink is still faint at that point, and
    // pressing the button completes it at once.
    ASSERT_TRUE(RunUntil([] { return Selected() == "SkipNote"; }, 2));
    EXPECT_LT(Ink("FirstCamp"), 0.2f);
    Push("Submit");
    EXPECT_THAT(OpenPages(), ElementsAre("DigSite1"));
    EXPECT_EQ(Ink("FirstCamp"), 1);
    EXPECT_EQ(Ink("SpareParts"), 0);
    // Only the page still to be found says that it is missing.
    EXPECT_EQ(Part("FirstCamp/Missing")->Get<TextLabel>()->color.a, 0);
    EXPECT_EQ(Part("SpareParts/Missing")->Get<TextLabel>()->color.a, 1);
    EXPECT_THAT(LiveSave().newJournalNotes, IsEmpty());

    // The overview lies two pages before DigSite1.
    Leaf(-2);
    EXPECT_THAT(OpenPages(), ElementsAre("Overview"));
    EXPECT_EQ(Text("Place/Title"), "Dig Site");
    EXPECT_EQ(Text("Level/Value"), "1");
    EXPECT_EQ(Text("Found/Value"), "1/1");
    EXPECT_EQ(Text("DigSiteLine/Value"), fmt::format("1/{}", Journal::Find()->numDigsite));
    // A world that has not been reached hides its name.
    EXPECT_EQ(Text("LavaLine/Label"), "???");
}

TEST_F(JournalTest, EachNewNoteIsDrawnOnceWhenItsPageHasBeenOpenLongEnough) {
    PlayRoom();
    // The notes lie on two spreads and are unlocked in mixed order. FirstCamp and SpareParts share
    // the spread that opens first, so two drawings are heard and the other two notes stay on the
    // list.
    for (const char* name : {"TheRavine", "FirstCamp", "BigSkull", "SpareParts"})
        LiveSave().UnlockJournalNote(name, {});
    OpenJournal();
    RunSeconds(6);
    EXPECT_EQ(std::ranges::count(TakeSounds(), "event:/UI/Journal_Drawing"), 2);
    EXPECT_THAT(LiveSave().newJournalNotes, ElementsAre("TheRavine", "BigSkull"));

    // Leafing there, back and there again gives the second spread about a second at a time, which
    // is too short for drawing to start and must not use the notes up.
    for (const int pages : {1, -1, 1}) Leaf(pages);
    EXPECT_THAT(LiveSave().newJournalNotes, ElementsAre("TheRavine", "BigSkull"));
    RunSeconds(6);
    EXPECT_THAT(LiveSave().newJournalNotes, IsEmpty());
    // Two opacities of at most 1 add up to 2 only if both notes are fully drawn.
    EXPECT_EQ(Ink("TheRavine") + Ink("BigSkull"), 2);
}

TEST_F(JournalTest, ANoteThatTheBookLacksIsDroppedAndAPageStillOpens) {
    PlayRoom();
    LiveSave().UnlockJournalNote("Laundry", Player());
    Push("Start");
    RunSeconds(1);
    EXPECT_THAT(TakeWarnings(), testing::Contains("Note Laundry is null!"));
    // The unknown note must leave the list, or it would be tried again whenever the journal opens.
    EXPECT_THAT(LiveSave().newJournalNotes, IsEmpty());
    EXPECT_THAT(OpenPages(), ElementsAre("Overview"));
    EXPECT_EQ(Selected(), "PageSlider");
}

TEST_F(JournalTest, EveryControlLeadsBackAndThePauseReopensAtItsMenu) {
    PlayRoom();
    LiveSave().lastLevelComplete = true;
    LiveSave().UnlockJournalNote("FirstCamp", {});
    // Checks that Cancel closes the journal and returns to its entry in the menu, then opens it
    // again. The four seconds at the end let the drawing of a note finish, so the second call
    // finds PageSlider selected instead of SkipNote.
    const auto expectWayBackFrom = [&](const char* control) {
        ASSERT_EQ(Selected(), control);
        Push("Cancel");
        EXPECT_FALSE(Journal::Find()->Object().IsActive()) << control;
        EXPECT_EQ(Selected(), "ReadJournal") << control;
        Push("Submit");
        RunSeconds(4);
    };
    OpenJournal();
    expectWayBackFrom("SkipNote");
    expectWayBackFrom("PageSlider");
    Nudge({0, 1});
    expectWayBackFrom("Bookmark");
    Leaf(LastNotesIndex());
    Nudge({0, 1});
    expectWayBackFrom("Credits");

    // The last check has left the journal open, so the pause is closed from inside the book. The
    // next pause must start at its menu all the same.
    PauseScreen::Instance()->ClosePauseScreen();
    RunFrames(2);
    Push("Start");
    EXPECT_FALSE(Journal::Find()->Object().IsActive());
    EXPECT_TRUE(Selection().Selected()->IsActive());
}

TEST_F(JournalTest, TheOverviewShowsTheQuestInHandOrTheLastOneDoneAndNothingAfterTheLast) {
    PlayRoom();
    // Taken from the quest set, so the cases for the last quest still fit when quests are added.
    const int count = static_cast<int>(PlayerManager::Instance()->collectorQuestSet->quests.size());
    // An offered quest shows the same text as one in hand. When an ending is due at progress 3,
    // the quest just done is shown instead, faded to 0.4 and marked as done. Once progress equals
    // the count there is no quest left, and the panel is invisible.
    const struct {
        int active, progress;
        const char* text;
        float alpha;
    } cases[] = {
        {3, 3, "Exactly five", 1},
        {GlobalSave::kQuestOffered, 3, "Exactly five", 1},
        {GlobalSave::kQuestEndingDue, 3, "two small bones", 0.4f},
        {count - 1, count - 1, "Fifteen", 1},
        {count, count, "", 0},
        {GlobalSave::kQuestOffered, count, "", 0},
    };
    for (const auto& [active, progress, text, alpha] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", active, progress));
        LiveSave().activeQuest = active;
        LiveSave().questProgress = progress;
        OpenJournal();
        EXPECT_THAT(Text("Wish"), testing::HasSubstr(text));
        EXPECT_EQ(Part("Quest")->Get<CanvasGroup>()->alpha, alpha);
        EXPECT_EQ(Part("Done")->IsActive(), active == GlobalSave::kQuestEndingDue);
        // The first Cancel closes the journal and the second the pause, so the next case opens
        // both afresh.
        Push("Cancel");
        Push("Cancel");
    }
}

TEST_F(JournalTest, TheScorePageOpensOnlyAfterTheLastLevelAndLeadsToTheCredits) {
    PlayRoom();
    OpenJournal();
    Leaf(LastNotesIndex());
    TakeSounds();
    // With the last level not yet complete, the slider must stay where it is and make no sound.
    Leaf(1);
    EXPECT_THAT(TakeSounds(), IsEmpty());
    EXPECT_EQ(Part("PageSlider")->Get<Slider>()->GetValue(), LastNotesIndex());
    Push("Cancel");
    Push("Cancel");
    LiveSave().lastLevelComplete = true;
    OpenJournal();
    // The book opens again at the spread where it was left.
    EXPECT_THAT(OpenPages(), ElementsAre(LastNotes()->Name()));

    // One day and 3725.9 seconds: 3725 is 1 hour, 2 minutes and 5 seconds, and the fraction is cut
    // off, not rounded up.
    LiveSave().scorePlaytime = 24 * 3600 + 3725.9f;
    Nudge({0, 1});
    Push("Submit");
    RunSeconds(1);
    EXPECT_THAT(OpenPages(), ElementsAre("Scores"));
    EXPECT_EQ(Text("Playtime/Value"), "1.01:02:05");

    Nudge({0, -1});
    ASSERT_EQ(Selected(), "Credits");
    Push("Submit");
    // Leaving for the credits must also end the pause.
    EXPECT_FALSE(PauseScreen::Instance()->paused);
    EXPECT_TRUE(RunUntil([] { return Scenes().Active()->Name() == "Credits"; }));
}

TEST_F(JournalTest, EveryTotalOfTheScorePageKeepsClearOfItsLabel) {
    PlayRoom();
    OpenJournal();
    // Gives a part's bounds in canvas coordinates, so that a label and its value can be compared
    // although each has its own place in the layout.
    const auto boundsOf = [](SceneObject& part) {
        const Layout::Place place = Layout::PlaceOf(part);
        return Layout::BoundsOf(place.Area(), place.toCanvas);
    };
    int lines = 0;
    // The score page is not open here, so inactive objects have to be included in the search.
    for (const Ref<TextLabel>& label : Part("Scores")->GetAllInChildren<TextLabel>(Inactive::Include)) {
        if (label->Object().name != "Value") continue;
        const Ref<SceneObject> line = label->Object().Parent();
        SCOPED_TRACE(line->name);
        const Rect name = boundsOf(*line->Find("Label"));
        const Rect number = boundsOf(label->Object());
        // A total as long as "2147483647" shrinks within its own room.
        EXPECT_LT(name.max.x, number.min.x);
        ++lines;
    }
    // Without this count the test would pass even if the search found no lines at all.
    EXPECT_EQ(lines, 7);
}

}  // namespace
}  // namespace Tarnwick
