/*
 * Plays one conversation as a sequence that shows a row, waits for a press and goes on, while the
 * players are held and the camera is pulled to a spot. PlayDialog chooses the conversation and the
 * anchors, then starts Converse, which hands each row to the shared ConversationPlayer. OnFrame
 * and the sequence meet in buttonDown: the frame update sets it, and AwaitGoingOn uses it up at
 * the end of the frame. isPlayingDialog marks the whole run and keeps a second start out. A
 * finished conversation and one cut off by OnDisable both release what they hold through LetGo.
 */
#include "game/progression/conversation_bookmark.h"

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/camera/player_camera.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/progression/conversation_player.h"

namespace Tarnwick {
namespace {

constexpr float kCameraSpeed = 3;

// A press from whichever player counts, not just from the one who opened the conversation.
bool IsActionDown() {
    return std::ranges::any_of(Input().Players(), [](const InputPlayer& player) { return player.Down("Action"); });
}

// The caller is counted too while its own flag is set, so LetGo clears that flag before it asks.
bool IsAnybodyTalking() {
    return std::ranges::any_of(FindAll<ConversationBookmark>(), [](const auto& each) { return each->isPlayingDialog; });
}

}  // namespace

void ConversationSet::Describe(Description<ConversationSet>& self) {
    self.Field("dialogContent", &ConversationSet::dialogContent);
}

void ConversationBookmark::Describe(Description<ConversationBookmark>& self) {
    self.Field("myDialogContent", &ConversationBookmark::myDialogContent);
    self.Field("dialogStyle", &ConversationBookmark::dialogStyle);
    self.Field("anchorDialogTo", &ConversationBookmark::anchorDialogTo);
    self.Field("anchorCameraTo", &ConversationBookmark::anchorCameraTo);
    self.Field("onDialogStarted", &ConversationBookmark::onDialogStarted);
    self.Field("onDialogFinished", &ConversationBookmark::onDialogFinished);
    self.Field("currentConvoIndex", &ConversationBookmark::currentConvoIndex);
    self.Field("conversation", &ConversationBookmark::conversation);
    self.Field("myConversationSet", &ConversationBookmark::myConversationSet);
    self.Field("cameraLockPositionOffset", &ConversationBookmark::cameraLockPositionOffset);
    self.Field("cameraRotationAngle", &ConversationBookmark::cameraRotationAngle);
    self.Field("cameraDistance", &ConversationBookmark::cameraDistance);
    // Both names run PlayConversationNow, so a conversation started by name has this object as its
    // given anchor.
    self.Operation("PlayDialog", &ConversationBookmark::PlayConversationNow);
    self.Operation("PlayConversationNow", &ConversationBookmark::PlayConversationNow);
    self.Operation("SetCurrentRowByName", &ConversationBookmark::SetCurrentRowByName);
    self.Operation("ChangeIndex", &ConversationBookmark::ChangeIndex);
    self.Operation("WhatsMyIndex", &ConversationBookmark::WhatsMyIndex);
    self.Operation("LockCamera", &ConversationBookmark::LockCamera);
    self.Operation("UnlockCamera", &ConversationBookmark::UnlockCamera);
    self.Operation("LockDialog", &ConversationBookmark::LockDialog);
}

// A name that is found overrides the currentConvoIndex set in content; otherwise that index
// stands.
void ConversationBookmark::OnLoaded() {
    if (!conversation.empty()) SetCurrentRowByName(conversation);
}

// An empty name is fine, because the index alone then selects. A name without any content to look
// it up in is a fault, just like one that doesn't match.
void ConversationBookmark::CheckContent(std::vector<std::string>& faults) const {
    if (conversation.empty() || (myDialogContent && myDialogContent->GetConversationByName(conversation) >= 0)) return;
    faults.push_back(fmt::format("Its myDialogContent has no conversation '{}'.", conversation));
}

// The bookmark's own content wins; the set only fills the gap.
void ConversationBookmark::OnCreate() {
    if (!myDialogContent) myDialogContent = myConversationSet.dialogContent;
}

// The name is looked up in the first sheet, but the index it yields is later used in the sheet of
// the saved language. That works because a conversation has the same index in each sheet.
void ConversationBookmark::SetCurrentRowByName(const std::string& byEnglishConvoName) {
    const int index = myDialogContent ? myDialogContent->GetConversationByName(byEnglishConvoName) : -1;
    if (index >= 0) return ChangeIndex(index);
    Log::Warning("The DialogContent of {} doesn't contain a conversation named {}", Name(), byEnglishConvoName);
}

// The name logged comes from the first sheet, whatever language is being played. An index out of
// range logs an empty name instead of reading past the list.
void ConversationBookmark::WhatsMyIndex() {
    const DialogSheet* sheet = myDialogContent ? myDialogContent->GetDefaultSheet() : nullptr;
    const bool exists = sheet && HasIndex(sheet->conversations, currentConvoIndex);
    Log::Info("{} my index is: {} which is named {}", Name(), currentConvoIndex,
              exists ? sheet->conversations[currentConvoIndex].convoName : "");
}

void ConversationBookmark::PlayDialog(Ref<SceneObject> anchor) {
    if (isPlayingDialog || !IsActiveAndEnabled() || Object().IsDying()) return;
    const DialogConvo* selected = myDialogContent ? myDialogContent->ConversationAt(currentConvoIndex) : nullptr;
    // Converse takes rows.front() without a check, so an empty conversation must be turned away
    // here.
    if (!selected || selected->rows.empty()) {
        return Log::Warning(*this, "{} has nothing to say in conversation {}", Name(), currentConvoIndex);
    }

    ConversationPlayer::Instance()->SetNewAnimator(dialogStyle);
    // Both anchors are settled before the sequence starts, as Converse reads dialogAnchor for its
    // first row. LockCamera ignores a null target by itself.
    LockCamera(AnchorFor(anchorCameraTo, anchor));
    // LockDialog would store a null, so it is skipped for one: with DoNotAnchor the bubble keeps
    // the dialogAnchor it already had.
    if (const Ref<SceneObject> speaker = AnchorFor(anchorDialogTo, anchor)) LockDialog(speaker);
    conversing = Run(Converse(selected->rows));
}

// Self ends at the last line, and so does SpreadsheetDriven when nothing was given. Player gives
// null while there is no player, which leaves the camera or bubble anchor alone.
Ref<SceneObject> ConversationBookmark::AnchorFor(AnchorTo choice, Ref<SceneObject> given) const {
    if (choice == AnchorTo::DoNotAnchor) return {};
    if (choice == AnchorTo::Player) return ClosestPlayer();
    if (choice == AnchorTo::SpreadsheetDriven && given) return given;
    return &Object();
}

Ref<SceneObject> ConversationBookmark::ClosestPlayer() const {
    if (!PlayerManager::FirstPlayer()) return {};
    return &PlayerManager::Instance()->GetClosestPlayerTo(Position())->Object();
}

// "player" matches in any letter case. With no player about, it falls through to the search for an
// object of that name. A null result makes Perform skip the row's interaction.
Ref<SceneObject> ConversationBookmark::GetTargetObject(const std::string& target) const {
    if (target.empty()) return &Object();
    if (Lowercase(target) == "player" && ClosestPlayer()) return ClosestPlayer();
    const Ref<SceneObject> found = Scenes().FindObject(target);
    if (!found) Log::Warning(*this, "The conversation of {} can't find its target {}", Name(), target);
    return found;
}

// The rows are taken by value so that the sequence owns its copy across the waits. With three
// rows, two presses bring up the second and third and another one ends it; a press while text is
// still typing only reveals that text.
Sequence ConversationBookmark::Converse(std::vector<DialogRow> rows) {
    const Ref<ConversationPlayer> bubble = ConversationPlayer::Instance();
    // The flag is set before onDialogStarted is raised, and ConversationNPC::OnUse reads it right
    // after PlayDialog to learn whether a conversation began. Clearing buttonDown drops a press
    // left over from an earlier conversation.
    isPlayingDialog = true;
    buttonDown = false;
    openingFrame = Time().FrameCount();
    PlayerManager::Instance()->SetPlayerControlsActive(false, &Object());
    bubble->SetDialogText(rows.front(), dialogAnchor);
    onDialogStarted.Raise();

    for (size_t next = 1; next < rows.size(); ++next) {
        co_await AwaitGoingOn();
        // The interaction comes before the text, so a row that moves the bubble to a new speaker
        // already appears over that speaker.
        Perform(rows[next]);
        // A message may have switched this bookmark off.
        if (!isPlayingDialog) co_return;
        // A row without text still waits for a press. DonePlayingText remains true from the row
        // before, so one press is enough.
        if (rows[next].text.empty()) {
            bubble->HideVisuals();
        } else {
            bubble->SetDialogText(rows[next], dialogAnchor);
        }
    }
    co_await AwaitGoingOn();
    // One more frame end passes with isPlayingDialog still set, so the players stay held and OnUse
    // keeps refusing for a moment after the closing press is used up.
    co_await FrameEnd();
    ConversationEnded();
}

Sequence ConversationBookmark::AwaitGoingOn() {
    while (true) {
        co_await FrameEnd();
        // Taking the press and clearing it together makes each press count for one step: it either
        // completes the text, and the loop waits again, or moves on.
        if (!std::exchange(buttonDown, false)) continue;
        if (ConversationPlayer::Instance()->DonePlayingText()) co_return;
        ConversationPlayer::Instance()->RevealTextFast();
    }
}

void ConversationBookmark::OnFrame() {
    if (!isPlayingDialog) return;
    // Neither the press that opened the conversation nor one in the pause menu is meant for it.
    if (IsActionDown() && Time().FrameCount() != openingFrame && Time().Delta() > 0) buttonDown = true;
    if (const auto rig = PlayerCamera::Instance(); rig && lockCamera) {
        rig->LerpPosition(cameraLockPosition, kCameraSpeed);
        rig->LerpRotationAngle(cameraRotationAngle, kCameraSpeed);
        rig->LerpDistance(cameraDistance, kCameraSpeed);
    }
}

void ConversationBookmark::Perform(const DialogRow& row) {
    using enum InteractionType;
    if (row.type == none || row.type == pauseForSeconds) return;
    // This comes before the target lookup because it needs no target. Passing false keeps the
    // players held, as the conversation is still running.
    if (row.type == resetCamera) return UnlockCamera(false);

    // A message or a trigger uses target for the receiver and value for what is sent. The camera
    // and bubble types have nothing to send, so their value names the object instead.
    const bool hasReceiver = row.type == sendMessage || row.type == animatorTrigger;
    const Ref<SceneObject> target = GetTargetObject(hasReceiver ? row.target : row.value);
    if (!target) return;
    if (row.type == setCameraTarget || row.type == setCameraAndDialog) LockCamera(target);
    if (row.type == setDialogTarget || row.type == setCameraAndDialog) LockDialog(target);
    if (row.type == sendMessage) SendMessage(*target, row.value);
    if (row.type == animatorTrigger) {
        const AnimatorRef animator = target->Get<Animator>();
        animator.SetTrigger(row.value);
        if (!animator) Log::Info("There is no animator on {}", target->name);
    }
}

void ConversationBookmark::SendMessage(SceneObject& receiver, const std::string& message) {
    // Read from here, "." gives this object to an operation that takes one.
    SceneReader reader(&Object());
    // Each component that has the operation gets the call, not just the first. If none has it,
    // nothing happens.
    for (const Ref<Component>& component : receiver.GetAll()) {
        const OperationInfo* operation = component ? component->Class().FindOperation(message) : nullptr;
        if (operation) Guarded(this, [&] { operation->call(component->Instance(), ".", reader); });
    }
    reader.LogProblems();
}

void ConversationBookmark::LockCamera(Ref<SceneObject> target) {
    const Ref<PlayerCamera> rig = PlayerCamera::Instance();
    if (!target || !rig) return;
    lockCamera = true;
    rig->useFocusRegions = false;
    rig->ChangeCameraState(PlayerCamera::CameraState::Manual);
    // The position is taken once, so the camera doesn't follow a target that moves later. A
    // collider's top replaces the height, offset included: with the target at 0, an offset of 1
    // and a top of 2, y becomes 2, not 1.
    cameraLockPosition = target->Position() + cameraLockPositionOffset;
    if (const auto collider = target->Get<Collider>()) cameraLockPosition.y = collider->WorldBounds().max.y;
}

void ConversationBookmark::UnlockCamera(bool unfreeze) {
    if (const auto players = PlayerManager::Instance(); players && unfreeze) {
        players->SetPlayerControlsActive(true, &Object());
    }
    // Cleared even when there is no camera, so that OnFrame stops pulling at it.
    lockCamera = false;
    if (const auto rig = PlayerCamera::Instance()) {
        rig->useFocusRegions = true;
        rig->ChangeCameraState(PlayerCamera::CameraState::FollowCamera);
    }
}

void ConversationBookmark::ConversationEnded() {
    // Raised while isPlayingDialog is still set, so a listener can't restart this bookmark, but it
    // can start another, which LetGo then notices.
    onDialogFinished.Raise();
    LetGo();
}

void ConversationBookmark::OnDisable() {
    // Stopping the sequence first means that ConversationEnded isn't reached, and onDialogFinished
    // isn't raised.
    conversing.Stop();
    LetGo();
}

void ConversationBookmark::LetGo() {
    // Only the first call after a conversation does anything, so OnDisable may call this on an
    // idle bookmark, or after the conversation has already let go.
    if (!std::exchange(isPlayingDialog, false)) return;
    if (IsAnybodyTalking()) {
        // The end of this conversation has started another, which keeps the bubble and the camera.
        lockCamera = false;
        if (const auto players = PlayerManager::Instance()) players->SetPlayerControlsActive(true, &Object());
        return;
    }
    if (const auto bubble = ConversationPlayer::Instance()) bubble->HideVisuals();
    UnlockCamera(true);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ConversationBookmark>;
