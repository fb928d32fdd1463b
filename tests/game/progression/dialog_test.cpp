/*
 * Runs conversations through the shared speech bubble and checks who is held while they last.
 * SetUp stands the player beside a keeper with a small set of lines, and a tap of Action starts a
 * talk. GoOn then waits for a row to be typed out and presses once more. ExpectEverybodyFree is
 * the counterpart: however a talk ends, input must be allowed, the camera released and the bubble
 * closed. The last test needs no talk and checks how bad references in a template are reported.
 */
#include "engine/widgets/text_label.h"
#include "game/camera/player_camera.h"
#include "game/players/player_behaviour.h"
#include "game/progression/conversation_npc.h"
#include "game/progression/conversation_player.h"
#include "game/ui/show_prompt.h"
#include "support/game_test.h"
#include "support/world_test.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DialogTest : public GameTest {
protected:
    void SetUp() override {
        // The order matters, as tests use the indices: Greeting is 0, Tour 1 and Silence 2. The
        // rows of Tour cover a camera move, a message without text, a target that does not exist
        // and a camera reset.
        Define("data/TestLines.json", R"(class: DialogContent  sheets {
            English {
                Greeting: ["Well, who have we here?" "Diggers!"]
                Tour: ["Look."
                       { text: "Over there."  setCameraAndDialog: Post }
                       { sendMessage: WhatsMyIndex  target: Post }
                       { text: "Nobody."  setDialogTarget: Ghost }
                       { text: "That is all."  resetCamera: true }]
                Silence: [] }
            French { Greeting: ["Ça va?"]  Tour: ["Voilà."] } })");
        // The bookmark asks for "tour" while the sheet has "Tour": conversation names are matched
        // without regard to case.
        DefineTemplate("TestKeeper", R"(
            BoxCollider { size: [0.8 1.2 0.8]  center: [0 0.6 0] }
            ConversationNPC { myDialogContent: TestLines  turnToPlayer: true }
            /Post { position: [3 0 0]  ConversationBookmark { myDialogContent: TestLines  conversation: tour } })");
        Play({"########", "#......#", "#......#", "#......#", "########"});
        keeper = Instantiate(Resources().Template("TestKeeper"), {Cell(3, 2)})->Get<ConversationNPC>();
        // Puts the player 0.8 west of the keeper, within reach, and then facing it.
        Player()->Object().SetPosition(Cell(2.2f, 2));
        Face({1, 0});
        RunSeconds(0.3f);
    }

    static Ref<ConversationPlayer> Bubble() { return ConversationPlayer::Instance(); }
    // The bubble must be playing for its text to count, since the label alone does not tell
    // whether anything is on show.
    static std::string Shown() { return Bubble()->isPlaying ? Bubble()->dialogText->text : ""; }
    static bool IsCameraHeld() {
        return PlayerCamera::Instance()->GetCameraState() == PlayerCamera::CameraState::Manual;
    }
    static void ExpectEverybodyFree() {
        EXPECT_TRUE(Player()->allowInput);
        EXPECT_FALSE(IsCameraHeld());
        EXPECT_FALSE(Bubble()->isPlaying);
    }
    void GoOn() {
        // A press during typing would just complete the row, so the wait makes sure that this one
        // goes on. A failed assertion leaves GoOn but not the test that called it.
        ASSERT_TRUE(RunUntil([] { return Bubble()->DonePlayingText(); }));
        Tap("Action");
        RunFrames(2);
    }

    Ref<ConversationNPC> keeper;
};

TEST_F(DialogTest, ACharacterTurnsToTalkAndEachPressCompletesARowOrGoesOn) {
    int finished = 0;
    // Asks for a new talk from within the end of the old one. The keeper must not start over, so
    // the count stays at 1 and the player ends up free.
    keeper->onDialogFinished.Subscribe(this, [&] {
        ++finished;
        keeper->PlayDialog();
    });
    EXPECT_TRUE(keeper->showPrompt->myAnimator.GetBool("Visible"));

    Tap("Action");
    RunSeconds(0.3f);
    EXPECT_EQ(Shown(), "Well, who have we here?");
    EXPECT_FALSE(Bubble()->DonePlayingText()) << "the opening press must not skip the typing";
    EXPECT_FALSE(keeper->showPrompt->myAnimator.GetBool("Visible"));
    EXPECT_FALSE(Player()->allowInput);
    EXPECT_TRUE(IsCameraHeld());
    EXPECT_THAT(keeper->Object().Forward(), IsNear(Vec3(-1, 0, 0), 0.2f));

    Tap("Action");
    EXPECT_TRUE(Bubble()->DonePlayingText());
    EXPECT_EQ(Shown(), "Well, who have we here?");

    // With time stopped, the press must not reach the conversation, although the row is complete
    // and ready to go on.
    Time().SetScale(0);
    Tap("Action");
    Time().SetScale(1);
    RunFrames(2);
    EXPECT_EQ(Shown(), "Well, who have we here?") << "a press in a pause";

    Tap("Action", 1);
    EXPECT_EQ(Shown(), "Diggers!");
    GoOn();
    RunSeconds(0.5f);
    EXPECT_EQ(finished, 1);
    ExpectEverybodyFree();
    // Having turned west to the player, the keeper goes back to its first direction.
    EXPECT_THAT(keeper->Object().Forward(), IsNear(kForward, 0.01f));
}

TEST_F(DialogTest, RowsMoveTheCameraAndSendMessagesAndAMissingTargetIsSkipped) {
    keeper->SetCurrentRowByName("TOUR");
    Tap("Action");
    RunSeconds(0.5f);
    GoOn();
    // Gives the camera time to travel to Post, after which the bubble sits near the middle of the
    // canvas.
    RunSeconds(3);
    EXPECT_THAT(PlayerCamera::Instance()->pivotTransform->Position(), IsNear(Object("Post")->Position(), 0.1f));
    EXPECT_THAT(Bubble()->anchorGroup->CanvasPosition(), IsNear(Vec2(0), 30.0f));

    TakeLog(Log::Level::Info);
    GoOn();
    // This row has a message and no text, so the bubble is empty while Post answers with its own
    // index.
    EXPECT_EQ(Shown(), "");
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("Post my index is: 1 which is named Tour"));

    TakeWarnings();
    GoOn();
    EXPECT_EQ(Shown(), "Nobody.");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Ghost")));

    // The last row frees the camera as it appears, but the player is held until the press that
    // closes it.
    GoOn();
    EXPECT_FALSE(IsCameraHeld());
    EXPECT_FALSE(Player()->allowInput);
    GoOn();
    ExpectEverybodyFree();
}

TEST_F(DialogTest, TheSavedLanguageIsTypedByCharactersAndFallsBackToEnglish) {
    // Takes effect without a restart, as the language is read when a talk begins.
    LiveSave().lang = "French";
    TakeSounds();
    Tap("Action");
    RunSeconds(0.25f);
    EXPECT_EQ(Shown(), "Ça va?");
    // Counted in characters: the text has 6 of them but 7 bytes in UTF-8, because of the cedilla.
    EXPECT_EQ(Bubble()->dialogText->visibleCharacters, 6);
    EXPECT_FALSE(Bubble()->DonePlayingText()) << "a question hangs in the air";
    EXPECT_EQ(std::ranges::count(TakeSounds(), "event:/SFX/Radio_Bubble_TextDraw"), 2);
    GoOn();

    // There is no Welsh sheet, so the English one is used.
    LiveSave().lang = "Welsh";
    Tap("Action");
    EXPECT_EQ(Shown(), "Well, who have we here?");
}

TEST_F(DialogTest, AMissingOrEmptyConversationHoldsNobody) {
    keeper->SetCurrentRowByName("Silence");
    // An unknown name leaves the choice alone, so the index is still 2 from Silence.
    keeper->SetCurrentRowByName("Gossip");
    EXPECT_EQ(keeper->currentConvoIndex, 2);
    // An empty conversation, one past the end and a negative index are all treated alike: one
    // warning, and nobody is held.
    for (const int index : {2, 3, -1}) {
        SCOPED_TRACE(index);
        TakeWarnings();
        keeper->ChangeIndex(index);
        Tap("Action");
        RunSeconds(1);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("nothing to say")));
        ExpectEverybodyFree();
    }
}

TEST_F(DialogTest, AConversationThatIsCutOffLetsGoWithoutCountingAsFinished) {
    keeper->onDialogFinished.Subscribe(this, [] { ADD_FAILURE() << "finished"; });
    // Destroying must come last, because the keeper cannot be switched on again after it.
    const std::function<void()> cuts[] = {
        [this] { keeper->SetEnabled(false); },
        [this] { keeper->Object().SetActive(false); },
        [this] { keeper->Object().Destroy(); },
    };
    for (const auto& cut : cuts) {
        // Undoes the cut before, so that each round starts from a keeper that can talk.
        keeper->SetEnabled(true);
        keeper->Object().SetActive(true);
        keeper->PlayDialog();
        RunFrames(3);
        ASSERT_FALSE(Player()->allowInput);
        cut();
        RunFrames(2);
        ExpectEverybodyFree();
    }

    // The first keeper is gone by now, so a new one talks while the level changes around it.
    Instantiate(Resources().Template("TestKeeper"), {Cell(3, 2)})->Get<ConversationNPC>()->PlayDialog();
    Loader::Instance()->SetNextLevel(kTestLevel);
    Loader::Instance()->SaveAndLoadNewLevel(true);
    RunSeconds(8);
    ExpectEverybodyFree();
}

TEST_F(DialogTest, AConversationStartedByTheEndOfAnotherKeepsTheBubbleAndTheCamera) {
    // The second talk begins inside the end of the first, so letting go of the first must not free
    // what the second has just taken.
    keeper->onDialogFinished.Subscribe(this, [] { On<ConversationBookmark>("Post")->PlayDialog(); });
    Tap("Action");
    GoOn();
    GoOn();
    EXPECT_EQ(Shown(), "Look.");
    EXPECT_TRUE(IsCameraHeld());
    EXPECT_FALSE(Player()->allowInput);
    // Tour has five rows: four presses lead to the last, and one more closes it.
    for (int row = 0; row < 4; ++row) GoOn();
    GoOn();
    ExpectEverybodyFree();
}

using DialogDeliveryTest = WorldTest;

TEST_F(DialogDeliveryTest, BakingRefusesANoteOfAConversationThatIsNotThere) {
    Define("data/TwoTalks.json", R"(class: DialogContent  sheets { English { Hello: ["Hello."]  Bye: ["Bye."] } })");
    Resources().checksContent = true;
    // Pairs of template fields and the expected error; an empty error marks the valid case. With
    // two conversations, index 1 is the last valid one and 2 is just past the end.
    const std::pair<std::string, std::string> notes[] = {
        {"dialogContent: TwoTalks  selectedConversation: 1", ""},
        {"dialogContent: TwoTalks  selectedConversation: 2", "conversation 2 of TwoTalks, which has 2"},
        {"dialogContent: TwoTalks  selectedConversation: -1", "conversation -1 of TwoTalks"},
        {"selectedConversation: 0", "names no lines"},
    };
    int number = 0;
    for (const auto& [fields, fault] : notes) {
        // A fresh name for each case, so that no template is taken for one defined before.
        const std::string name = fmt::format("Speaker{}", ++number);
        DefineTemplate(name, "DialogDelivery { " + fields + " }");
        // Asking for the template is what builds and checks it, so the errors are read after this.
        Resources().Template(name);
        if (fault.empty()) {
            EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << fields;
        } else {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fault))) << fields;
        }
    }
}

}  // namespace
}  // namespace Tarnwick
