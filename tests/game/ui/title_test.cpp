/*
 * Runs the title scene from its opening film through the menu to character select, the credits,
 * quitting and the notice of a newer version. Most tests get to the menu with SkipToMenu or
 * OpenCharSelect and then press as a player would, leaving time between presses. Party and
 * OnPlinth turn the players and the displayed figures into short strings, so a whole line-up is
 * compared at once. Where a test calls NewWorld, whatever it finds afterwards has come through
 * storage or was set anew.
 */
#include "engine/platform/system_info.h"
#include "engine/video/video_player.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/selection.h"
#include "engine/widgets/text_label.h"
#include "game/players/player_animation.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/players/player_skins.h"
#include "game/ui/char_select_main.h"
#include "game/ui/credits_scene.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/load_screen_tip.h"
#include "game/ui/start_screen.h"
#include "game/ui/version_check.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The real title scene, worked by button presses.
class TitleTest : public GameTest {
protected:
    void OpenTitle() {
        Scenes().Load("Start");
        RunFrames(2);
    }
    [[nodiscard]] bool MenuAnswersWithin(float seconds) {
        // The menu counts as answering once Play is selected; its objects can be active earlier,
        // while it doesn't yet take input.
        return RunUntil([] { return Selection().Selected() && Selection().Selected()->name == "Play"; }, seconds);
    }
    void SkipToMenu() {
        OpenTitle();
        // A little longer than the two seconds of holding that skip the film.
        Hold("Grab", 2.2f);
        ASSERT_TRUE(MenuAnswersWithin(2));
    }
    void OpenCharSelect(int player = 0) {
        SkipToMenu();
        Push("Submit", player);
    }

    /// At the pace of a hand.
    void Push(std::string_view action, int player = 0, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Tap(action, player);
            RunSeconds(0.2f);
        }
    }
    void Nudge(Vec2 tilt, int player = 0, float seconds = 0.1f) {
        SetStick(tilt, player);
        RunSeconds(seconds);
        SetStick({}, player);
        RunFrames(3);
    }

    [[nodiscard]] bool Reaches(std::string_view scene) {
        // Also waits for the loader to finish, since the scene's name can be right while loading
        // is still going on.
        return RunUntil([=] { return Scenes().Active()->Name() == scene && !Loader::Instance()->loading; }, 15);
    }
    /// Such as "2: Ravo 1": the input player, the character and the skin.
    static std::vector<std::string> Party() {
        std::vector<std::string> party;
        for (const Ref<PlayerBehaviour>& player : PlayerManager::Instance()->activePlayers) {
            party.push_back(fmt::format("{}: {} {}", player->playerID,
                                        player->Name().substr(0, player->Name().find(' ')),
                                        player->playerAnimaton->playerSkins->currentSkin));
        }
        return party;
    }
    static std::string OnPlinth(const std::string& slot) {
        std::string shown;
        for (const Ref<PlayerSkins>& figure : Object(slot)->GetAllInChildren<PlayerSkins>()) {
            // Figures are joined without a separator, so a second one left on the plinth would
            // spoil a match with a single name.
            shown += fmt::format("{} {}", figure->Name(), figure->currentSkin);
        }
        return shown;
    }
};

TEST_F(TitleTest, AHeldButtonSkipsTheFilmOnlyAfterTwoSeconds) {
    // The button is down before the film begins, so the two seconds have to count from the film's
    // start at the earliest.
    Press("Action", 2);
    OpenTitle();
    RunSeconds(1.9f);
    EXPECT_TRUE(On<VideoPlayer>("Film")->IsPlaying());
    RunSeconds(0.8f);
    // At 2.7 seconds the menu is showing but has nothing selected, which keeps the held button
    // from choosing an entry.
    EXPECT_TRUE(Object("Menu")->IsActive());
    EXPECT_FALSE(Selection().Selected());
    EXPECT_TRUE(MenuAnswersWithin(1));
    EXPECT_EQ(On<TextLabel>("Play/Label")->text, "New game");
}

TEST_F(TitleTest, TheMenuFollowsAFilmThatEndsOrCannotBePlayed) {
    OpenTitle();
    // The film is still running after 8 seconds, and the menu answers by 12.
    EXPECT_FALSE(MenuAnswersWithin(8));
    EXPECT_TRUE(MenuAnswersWithin(4));
    EXPECT_FALSE(StartScreen::Instance()->pastIntro);

    // An empty film stands in for one that can't be played; the menu must come up quickly, with a
    // warning and no film to wait for.
    Define("video/Intro.ogv", "");
    NewWorld();
    OpenTitle();
    EXPECT_TRUE(MenuAnswersWithin(2));
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("missing or unreadable")));
}

TEST_F(TitleTest, OnePlayerTakesTheirChoiceToTheLabAndFindsItAgainNextTime) {
    // An idle gamepad has the first seat.
    OpenCharSelect(1);
    Push("Action", 1);
    Push("Special", 1);
    EXPECT_EQ(OnPlinth("Slot1"), "Veza 1");
    Nudge({-1, 0}, 1, 1);
    EXPECT_EQ(OnPlinth("Slot1"), "Vivu 0");
    // Six presses from outfit 0 end on 2, so the choice wraps: 1, 2, 3, 0, 1, 2.
    Push("Special", 1, 6);
    EXPECT_EQ(OnPlinth("Slot1"), "Vivu 2");
    // The first press makes the lone player ready, the second sets off.
    Push("Action", 1, 2);
    ASSERT_TRUE(Reaches("Lab"));
    EXPECT_THAT(Party(), ElementsAre("1: Vivu 2"));
    EXPECT_TRUE(PlayerManager::Instance()->countingPlaytime);

    // With some progress saved, the menu offers Continue in place of New game.
    LiveSave().levelProgress = 1;
    Loader::Instance()->SaveAndQuit();
    NewWorld();
    OpenCharSelect();
    EXPECT_EQ(On<TextLabel>("Play/Label")->text, "Continue");
    Push("Action");
    // The choice was made by player 1 and is found again by player 0, so it doesn't hang on the
    // input player.
    EXPECT_EQ(OnPlinth("Slot1"), "Vivu 2");
}

TEST_F(TitleTest, ThreeWhoStayKeepTheirOwnChoicesWhenOthersLeave) {
    OpenCharSelect();
    // The foot of the page says what the confirm button does next.
    const auto hint = [] { return On<TextLabel>("CharSelect/Page/Hints/Confirm/Label")->text; };
    EXPECT_EQ(hint(), "Join");
    // Slots fill in the order of joining, so player 3 gets the first, 1 the second, 0 the third
    // and 2 the fourth.
    for (const int player : {3, 1, 0, 2}) Push("Action", player);
    EXPECT_EQ(hint(), "Ready");
    EXPECT_TRUE(Object("CharSelect/Page/Hints/Outfit")->IsActive());
    Push("Special", 0);
    Nudge({1, 0}, 2);
    Push("Dodge", 3);
    Push("Dodge", 1);
    // Player 1 comes back into the first slot, which player 3 gave up, but now counts as having
    // joined after the others.
    Push("Action", 1);
    Nudge({1, 0}, 1);
    Push("Special", 1, 3);

    // Player 0 has been there longest, and alone may start, once everybody is ready.
    Push("Action", 0, 2);
    Push("Action", 1, 2);
    EXPECT_EQ(hint(), "Ready");
    // The second press comes when everybody is ready, yet must not start the game, as it isn't
    // player 0's.
    Push("Action", 2, 2);
    EXPECT_EQ(hint(), "Set off!");
    EXPECT_FALSE(Object("CharSelect/Page/Hints/Outfit")->IsActive()) << "nobody can choose now";
    EXPECT_THAT(Party(), testing::IsEmpty());
    EXPECT_TRUE(Object("Slot3/Cards/PressToStart")->IsActive());
    Push("Start", 0);
    ASSERT_TRUE(Reaches("Lab"));
    // The party follows the slots from first to last, while the main player is still the one who
    // has waited longest.
    EXPECT_THAT(Party(), ElementsAre("1: Ravo 3", "0: Voriv 1", "2: Veza 0"));
    EXPECT_EQ(PlayerManager::Instance()->GetMainPlayerID(), 0);
}

TEST_F(TitleTest, TheLoadScreenCoversTheTitleFromTheFirstDiggerOnInTheColoursOfWhereTheGameGoes) {
    // Each row gives the progress, the stored scene and the scene that must come up; a stored
    // scene is where the game goes on, and otherwise progress decides between the lab and the map.
    const struct {
        int progress;
        std::string stored;
        std::string reached;
    } starts[] = {{0, "", "Lab"}, {1, "", "Map"}, {11, "11Mushroom", "11Mushroom"}};
    for (const auto& [progress, stored, reached] : starts) {
        NewWorld();
        OpenCharSelect();
        LiveSave().levelProgress = progress;
        LiveSave().sceneToLoadNext = stored;

        const Ref<GameUIManager> hud = GameUIManager::Instance();
        const Ref<SceneObject> screen = &hud->loadScreen->Object();
        // Stays empty until somebody joins and then keeps the first reading, so the check below
        // fails both when the screen was down and when nobody joined.
        std::optional<bool> upAsTheFirstJoined;
        PlayerManager::Instance()->OnPlayerAdded.Subscribe(this, [&](Ref<PlayerBehaviour>) {
            if (!upAsTheFirstJoined) upAsTheFirstJoined = screen->IsActive();
        });
        // The three presses join, make ready and set off.
        Push("Action", 0, 3);
        ASSERT_EQ(upAsTheFirstJoined, true) << reached;
        const Ref<Loader> loader = Loader::Instance();
        EXPECT_EQ(hud->loadScreenGraphics.front()->tint, loader->loadScreenColor) << reached;
        EXPECT_EQ(screen->GetInChildren<LoadScreenTip>()->Get<TextLabel>()->color, loader->loadScreenTextColor)
            << reached;

        // Up all the way, and down once the game goes on.
        bool gap = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                // Looked at on each poll and never cleared, so even a brief drop of the screen is
                // remembered until the check.
                gap |= !screen->IsActive();
                return Scenes().Active()->Name() == reached && !loader->loading;
            },
            20))
            << reached;
        EXPECT_FALSE(gap) << reached;
        EXPECT_TRUE(RunUntil([&] { return !screen->IsActive(); }, 5)) << reached;
        // Waits on, to catch a screen that comes up again after it has gone down.
        RunSeconds(2);
        EXPECT_FALSE(screen->IsActive()) << reached;
    }
}

TEST_F(TitleTest, OnceTheKeyboardHasJoinedTheFreeSlotsAskOnlyForAGamepad) {
    // The gamepad is connected first, so that its player and the keyboard's are told apart from
    // the start.
    const int pad = *Input().ConnectGamepad({});
    const auto tapKey = [&](std::string_view key) {
        for (const bool pressed : {true, false}) {
            Input().SetKey(key, pressed);
            RunSeconds(0.2f);
        }
    };
    const auto offersKey = [](const std::string& slot) {
        // The gamepad's card must be offered whatever the answer about the key, so each call
        // checks it too.
        EXPECT_TRUE(Object(slot + "/Cards/PressToJoin/Card/Pad")->IsActive()) << slot;
        return Object(slot + "/Cards/PressToJoin/Card/Key")->IsActive();
    };
    OpenCharSelect(pad);
    EXPECT_TRUE(offersKey("Slot1"));

    tapKey("J");
    ASSERT_EQ(CharSelectMain::Instance()->activePlayerIDs, std::vector{*Input().KeyboardPlayerId()});
    EXPECT_FALSE(offersKey("Slot2"));
    Push("Action", pad);
    EXPECT_FALSE(offersKey("Slot3"));
    EXPECT_FALSE(offersKey("Slot4"));

    // With the keyboard gone, its key must be offered again in the slot it left and in the others
    // still free.
    tapKey("L");
    EXPECT_TRUE(Object("Slot1/Cards/PressToJoin")->IsActive());
    EXPECT_TRUE(offersKey("Slot1"));
    EXPECT_TRUE(offersKey("Slot3"));
}

TEST_F(TitleTest, EveryWayOutOfCharacterSelectLeavesAMenuThatAnswers) {
    const int pad = *Input().ConnectGamepad({});
    // In turn: a player who never joined backs out, a ready player steps back twice, a ready
    // player's gamepad is unplugged, and another player cancels.
    const std::function<void()> waysOut[] = {
        [&] { Push("Grab", 3); },
        [&] {
            Push("Action", pad, 2);
            Push("Dodge", pad);
            // The first press only takes back being ready, so the figure stays; the second gives
            // up the slot.
            EXPECT_EQ(OnPlinth("Slot1"), "Veza 0");
            Push("Dodge", pad);
        },
        [&] {
            Push("Action", pad, 2);
            Input().DisconnectGamepad(pad);
        },
        [&] { Push("Cancel", 1); },
    };
    // Opened once for all four ways, so each round also depends on the one before having left a
    // working menu.
    SkipToMenu();
    for (const auto& leave : waysOut) {
        Push("Submit", 2);
        ASSERT_TRUE(Object("CharSelect")->IsActive());
        // The first slot has to be free again, with nobody left over from the round before.
        EXPECT_EQ(CharSelectMain::Instance()->GetAvailableSlot(), 0);
        leave();
        ASSERT_TRUE(MenuAnswersWithin(0.2f));
        EXPECT_FALSE(Object("CharSelect")->IsActive());
        EXPECT_EQ(PlayerManager::Instance()->GetMainPlayerID(), -1);
    }
    Nudge({0, 1});
    Push("Submit");
    EXPECT_TRUE(Engine::World::Current().HasQuit());
}

TEST_F(TitleTest, TheCreditsFollowTheSticksAndLeadBackOnceAtNormalSpeed) {
    SkipToMenu();
    Nudge({0, -1});
    Push("Submit");
    ASSERT_TRUE(Reaches("Credits"));
    Push("Action");
    // Two opposite tilts cancel out, so the credits should keep their normal speed.
    SetStick({0, -1}, 0);
    SetStick({0, 1}, 1);
    RunSeconds(3);
    EXPECT_EQ(Time().Scale(), 1);
    ASSERT_EQ(Scenes().Active()->Name(), "Credits");

    // With the upward tilt gone, player 0's downward one is left to hurry the credits until they
    // may be quit.
    SetStick({}, 1);
    ASSERT_TRUE(RunUntil([] { return FindFirst<CreditsScene>()->CanQuit(); }, 4));
    int restarts = 0;
    // Adds 1 for each load of EmptyScene, so three eager presses that led back more than once
    // would be counted.
    Scenes().onLoaded.Subscribe(this, [&](Ref<Scene> scene, LoadMode) { restarts += scene->Name() == "EmptyScene"; });
    Push("Action", 0, 3);
    // The stick is still tilted here, so the normal speed has to come from leaving and not from
    // letting go.
    EXPECT_EQ(Time().Scale(), 1);
    SetStick({}, 0);
    ASSERT_TRUE(MenuAnswersWithin(20));
    EXPECT_EQ(restarts, 1);

    Nudge({0, -1});
    Push("Submit");
    ASSERT_TRUE(Reaches("Credits"));
    Hold("Action", 1.1f, 3);
    EXPECT_TRUE(MenuAnswersWithin(20));
}

TEST_F(TitleTest, OnlyASoundReplyWithANewerVersionShowsTheNotice) {
    const std::string ok = "HTTP/1.0 200 OK\r\n\r\n";
    // Only the first reply is accepted. The others hold the version already running, a letter
    // among the digits, too few parts, an overlong body, and a good body under a failing status.
    const std::pair<std::string, bool> replies[] = {
        {ok + "9.9999.01.01\r\n\x1b[2J", true},
        {ok + std::string(ApplicationVersion()), false},
        {ok + "9.9999.0x.01", false},
        {ok + "9.9999", false},
        {ok + "9.9999.01.01" + std::string(500, ' '), false},
        {"HTTP/1.0 404 Gone\r\n\r\n9.9999.01.01", false},
    };
    const LoopbackServer server;
    for (const auto& [reply, shown] : replies) {
        NewWorld();
        // Has to be set before the title opens, and again in each round, because it belongs to the
        // world just made.
        System().versionHost = server.Url();
        OpenTitle();
        ASSERT_THAT(server.Answer(reply), StartsWith("GET /TarnwickLatestVersion.txt "));
        while (FindFirst<VersionCheck>()->IsWaiting()) RunFrames();
        EXPECT_EQ(Object("NewVersion")->IsActiveSelf(), shown) << reply;
    }
    // The line break and the escape character are dropped before logging, while the printable [2J
    // behind them stays.
    EXPECT_THAT(TakeLog(Log::Level::Info), testing::Contains(HasSubstr("to be 9.9999.01.01[2J and we're running")));

    // In a new world with no host set, the check must not wait for an answer at all.
    NewWorld();
    OpenTitle();
    EXPECT_FALSE(FindFirst<VersionCheck>()->IsWaiting());
}

}  // namespace
}  // namespace Tarnwick
