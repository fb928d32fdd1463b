/*
 * Runs the radio conversations with the collector and moves the quest state on as they end. The
 * state is activeQuest in the global save, which goes from an ending that is due, to an offer, to
 * the number of the accepted quest. A conversation is always selected first and played later:
 * starting the desk, completing a quest and finishing a dialog select a row, and PlayDialogQuest
 * plays whichever is current. While the save counts as a new game, the tutorial's conversations
 * are played instead.
 */
#include "game/progression/collector_desk.h"

#include "engine/animation/cutout_animation.h"
#include "engine/audio/sound.h"
#include "game/items/elevator.h"
#include "game/players/player_manager.h"
#include "game/progression/conversation_bookmark.h"
#include "game/progression/quest_set.h"

namespace Tarnwick {
namespace {

constexpr float kRewardPause = 1;

}  // namespace

void CollectorDesk::Describe(Description<CollectorDesk>& self) {
    self.Field("mySkeletonAnimation", &CollectorDesk::mySkeletonAnimation);
    self.Field("myAnimator", &CollectorDesk::myAnimator);
    self.Field("conversations", &CollectorDesk::conversations);
    self.Field("currentConversation", &CollectorDesk::currentConversation);
    self.Field("audioAnswer", &CollectorDesk::audioAnswer);
    self.Field("dialogRoot", &CollectorDesk::dialogRoot);
    self.Field("questConversations", &CollectorDesk::questConversations);
    self.Field("talkTarget", &CollectorDesk::talkTarget);
    self.Field("rewardSpawn", &CollectorDesk::rewardSpawn);
    self.Operation("PlayConversation", &CollectorDesk::PlayConversation);
    self.Operation("PlayDialogTutorial", &CollectorDesk::PlayDialogTutorial);
    self.Operation("PlayDialogQuest", &CollectorDesk::PlayDialogQuest);
    self.Operation("QuestDialogComplete", &CollectorDesk::QuestDialogComplete);
    self.Operation("InitializeQuestText", &CollectorDesk::InitializeQuestText);
    self.Operation("GiveRewardNow", &CollectorDesk::GiveRewardNow);
    self.Operation("SetTutorialComplete", &CollectorDesk::SetTutorialComplete);
    self.Operation("SetConversationNumber", &CollectorDesk::SetConversationNumber);
    self.Operation("SetConversation", &CollectorDesk::SetConversation);
    self.Operation("SetFlashing", &CollectorDesk::SetFlashing);
    self.Operation("SetRadioLights", &CollectorDesk::SetRadioLights);
    self.Operation("SetConversationToNoQuests", &CollectorDesk::SetConversationToNoQuests);
}

void CollectorDesk::OnCreate() {
    SetFlashing(false);
    if (!dialogRoot) dialogRoot = &Object();
}

void CollectorDesk::OnStart() {
    if (!PlayerManager::Instance()) return;
    const bool newGame = LiveSave().IsNewGame();
    elevator = FindFirst<Elevator>();
    // The door starts closed in a new game, and SetTutorialComplete opens it. Otherwise it is open
    // from the start.
    if (elevator) elevator->CallOpenCloseDoor(!newGame, false);
    // A new game has only the tutorial to tell, so no quest row is selected and no quest event is
    // listened to.
    if (newGame) return;
    InitializeQuestText();
    Listen(GlobalSave::OnQuestCompleted, &CollectorDesk::AnnounceEnding);
}

void CollectorDesk::PlayConversation() {
    Sound().PlayOneShot(audioAnswer, Position());
    if (LiveSave().IsNewGame()) return PlayDialogTutorial();
    PlayDialogQuest();
}

void CollectorDesk::PlayDialogTutorial() {
    // The index can be set to any number from outside, so one that is out of range plays nothing.
    if (HasIndex(conversations, currentConversation)) conversations[currentConversation]->PlayDialog(dialogRoot);
}

void CollectorDesk::PlayDialogQuest() {
    // Noted while the ending is still due, because QuestDialogComplete changes that state and then
    // uses this flag to decide on the reward.
    if (LiveSave().activeQuest == GlobalSave::kQuestEndingDue) giveReward = true;
    questConversations->PlayDialog(dialogRoot);
    SetFlashing(false);
}

// Each finished dialog moves the state one step. Say quest 2 has ended and questProgress is 3: the
// first call turns the due ending into an offer, selects the intro of quest 3 and starts the
// reward. The reward then plays that intro, and when it ends, the second call makes 3 the active
// quest and selects its middle row.
void CollectorDesk::QuestDialogComplete() {
    GlobalSave& save = LiveSave();
    if (save.activeQuest == GlobalSave::kQuestEndingDue) {
        save.activeQuest = GlobalSave::kQuestOffered;
        if (!OfferNextQuest()) {
            Log::Warning("Missing conversation Intro (PlayerManager.Instance.gloablSave.questProgress = {}",
                         save.questProgress);
        } else if (std::exchange(giveReward, false)) {
            // The exchange clears the flag as it reads it, so one ending starts one reward.
            GiveRewardNow();
        }
    } else if (save.activeQuest == GlobalSave::kQuestOffered) {
        save.activeQuest = save.questProgress;
        SelectOrWarn(save.activeQuest, "Middle");
    }
}

// Rebuilds the selection from the save alone, since the row selected in an earlier session isn't
// kept here. An active quest that matches none of the three cases selects nothing.
void CollectorDesk::InitializeQuestText() {
    const GlobalSave& save = LiveSave();
    if (save.activeQuest == GlobalSave::kQuestEndingDue) {
        // The progress already points at the next quest, so the one that has just ended is one
        // lower: with a progress of 3 the ending of quest 2 is selected.
        AnnounceEnding(SaturatingAdd(save.questProgress, -1));
    } else if (save.activeQuest == GlobalSave::kQuestOffered) {
        if (!OfferNextQuest()) Log::Warning("Missing conversation Intro");
    } else if (save.activeQuest == save.questProgress) {
        SelectOrWarn(save.activeQuest, "Middle");
    }
}

bool CollectorDesk::Select(int quest, std::string_view stage) {
    const Asset<QuestSet> set = PlayerManager::Instance()->collectorQuestSet;
    const Asset<FossilQuest> found = set ? set->GetQuestByIndex(quest) : nullptr;
    if (!found) return false;
    // Rows are found by the quest's name, an underscore and the stage, so renaming a quest means
    // renaming its rows too.
    questConversations->SetCurrentRowByName(fmt::format("{}_{}", found->name, stage));
    return true;
}

void CollectorDesk::SelectOrWarn(int quest, std::string_view stage) {
    if (!Select(quest, stage)) Log::Warning("Missing conversation {}", stage);
}

void CollectorDesk::AnnounceEnding(int quest) {
    SetFlashing(true);
    SelectOrWarn(quest, "End");
}

bool CollectorDesk::OfferNextQuest() {
    // Failing to find an intro's quest is taken as the end of the list, and the talk target is
    // hidden. The signal flashes only when there is something to offer.
    if (!Select(LiveSave().questProgress, "Intro")) {
        SetConversationToNoQuests();
        return false;
    }
    SetFlashing(true);
    return true;
}

// Holds the players still while the reward appears, then plays the next offer. The inner block
// matters: leaving it gives control back before that dialog starts.
Sequence CollectorDesk::GiveReward() {
    {
        const Ref<PlayerManager> players = PlayerManager::Instance();
        players->SetPlayerControlsActive(false, &Object());
        // Captures its own references, because the manager may be gone by the time the pause is
        // over. The same object that took control away is passed to return it.
        const Finally giveControlBack([players, freezer = Ref<SceneObject>(&Object())] {
            if (players) players->SetPlayerControlsActive(true, freezer);
        });
        const Asset<FossilQuest> quest = LiveSave().GetRecentQuest();
        if (quest && quest->rewardPrefab)
            Instantiate(quest->rewardPrefab,
                        {.position = rewardSpawn->Position(), .rotation = rewardSpawn->Rotation()});
        co_await Seconds(kRewardPause);
    }
    // The state is already an offer by now, so this plays the intro and doesn't ask for a second
    // reward.
    PlayDialogQuest();
}

void CollectorDesk::SetTutorialComplete() {
    // Made before the save below, so that the unlocked level is part of what gets written.
    LiveSave().SetMinLevelUnlock(1);
    PlayerManager::Instance()->SaveGlobalSave();
    if (elevator) elevator->CallOpenCloseDoor(true, false);
    Sound().PlayOneShot("event:/UI/Elevator_Open", Position());
}

void CollectorDesk::SetConversation(const std::string& matchThis) {
    const auto found = std::ranges::find_if(
        conversations, [&](const auto& bookmark) { return bookmark && bookmark->Name() == matchThis; });
    // Without a match the current conversation stays as it was. If several bookmarks share the
    // name, the first one counts.
    if (found != conversations.end()) currentConversation = static_cast<int>(found - conversations.begin());
}

void CollectorDesk::SetFlashing(bool value) {
    // Cleared in both cases, so a later call with true starts from empty tracks and not on top of
    // an earlier animation.
    mySkeletonAnimation->ClearTracks();
    mySkeletonAnimation->Object().SetActive(value);
    if (value) mySkeletonAnimation->SetAnimation(0, "animation", true);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CollectorDesk>;
