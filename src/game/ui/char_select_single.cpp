/*
 * Runs one seat of character select. `Initialize` seats a player and subscribes to their input,
 * which `HandleInput` sends to `HandleChoosing` or `HandleReady` depending on `ready`. Choices go
 * through `Choose`, which updates the profile, the save and the portrait together. Leaving goes
 * through `CharSelectMain`, which calls back into `Vacate`, so the seat and the list of joined
 * players stay in step.
 */
#include "game/ui/char_select_single.h"

#include "engine/animation/cutout_animation.h"
#include "engine/audio/sound.h"
#include "engine/input/input.h"
#include "game/players/player_manager.h"
#include "game/ui/char_select_main.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kNotInUse = "Not In Use";
constexpr std::string_view kInUse = "In Use";
constexpr std::string_view kSkinSelect = "SkinSelect";
constexpr std::string_view kReady = "Ready";

// In the order of `PlayerCharacter`, starting from `Veza`, since `IndexOf` gives the position in
// this list.
constexpr std::string_view kCharacterNames[] = {"Veza", "Ravo", "Voriv", "Vivu"};
constexpr int kCharacterCount = std::ssize(kCharacterNames);
constexpr int kSkinCount = 4;

constexpr std::string_view kSideways = "Move Horizontal";
constexpr float kLeastTilt = 0.1f;
constexpr int kCooldownFrames = 2;

constexpr int kIdleTrack = 0;
constexpr int kSelectTrack = 1;
constexpr float kFirstIdleDelay = 0.1f;

// `Veza` becomes 0. A character outside the list gives an index outside it too, so check it before
// using it to look up a name.
int IndexOf(PlayerCharacter character) {
    return static_cast<int>(character) - static_cast<int>(PlayerCharacter::Veza);
}

PlayerCharacter CharacterAt(int index) {
    return static_cast<PlayerCharacter>(index + static_cast<int>(PlayerCharacter::Veza));
}

bool Confirms(const InputEvent& input) {
    return input.button.Down() && (input.action == "Action" || input.action == "Start");
}

bool BacksOut(const InputEvent& input) {
    return input.button.Down() && (input.action == "Dodge" || input.action == "Cancel");
}

}  // namespace

void CharSelectSingle::Describe(Description<CharSelectSingle>& self) {
    self.Field("charSelectMain", &CharSelectSingle::charSelectMain);
    self.Field("audioSwitch", &CharSelectSingle::audioSwitch);
    self.Field("audioSubmit", &CharSelectSingle::audioSubmit);
    self.Field("uiPressToJoin", &CharSelectSingle::uiPressToJoin);
    self.Field("uiJoinKey", &CharSelectSingle::uiJoinKey);
    self.Field("uiReady", &CharSelectSingle::uiReady);
    self.Field("uiPlayerName", &CharSelectSingle::uiPlayerName);
    self.Field("uiPressToStart", &CharSelectSingle::uiPressToStart);
    self.Field("cutoutPortrait", &CharSelectSingle::cutoutPortrait);
}

void CharSelectSingle::OnEnable() {
    SetVisuals(kNotInUse);
}

void CharSelectSingle::OnFrame() {
    // A stick at rest raises no input event.
    if (!IsFree() && std::abs(Input().Player(playerID)->Axis(kSideways)) < kLeastTilt) centeredAxis = true;
    // The prompt follows the main player's seat, and goes away again if anybody stops being ready.
    uiPressToStart->SetActive(ready && IsMainPlayer() && charSelectMain->EverybodyIsReady());
    if (uiJoinKey) uiJoinKey->SetActive(!charSelectMain->KeyboardHasJoined());
}

bool CharSelectSingle::IsMainPlayer() const {
    return playerID == PlayerManager::Instance()->GetMainPlayerID();
}

void CharSelectSingle::Initialize(int characterID, int newPlayerID) {
    playerID = newPlayerID;
    profileNumber = characterID;
    Object().SetActive(true);
    Input().Player(playerID)->onInput.Subscribe(this, &CharSelectSingle::HandleInput);
    // Without this pause, a press that led to joining could also count as the first choice.
    StartCooldown();

    // The numbers come from a file.
    const PlayerProfile saved = LiveSave().GetPlayerProfile(characterID);
    // An unknown character becomes `Veza`, and the skin is held within 0 to 3, so a stored 7
    // becomes 3 and a -2 becomes 0. Later name lookups rely on this.
    Choose({HasIndex(kCharacterNames, IndexOf(saved.character)) ? saved.character : PlayerCharacter::Veza,
            std::clamp(saved.skinIndex, 0, kSkinCount - 1)},
           kInUse);
}

void CharSelectSingle::Vacate() {
    // Needs the old `playerID`, so it has to run before the ID is cleared.
    StopListening();
    playerID = kNobody;
    ready = false;
    profile = {};
    SetVisuals(kNotInUse);
}

void CharSelectSingle::HandleInput(const InputEvent& input) {
    if (IsFree() || Time().FrameCount() < acceptsInputFrom) return;
    // Input that means nothing here starts no pause, so it can't hold up a real press.
    if (ready ? HandleReady(input) : HandleChoosing(input)) StartCooldown();
}

bool CharSelectSingle::HandleChoosing(const InputEvent& input) {
    // One tilt makes one step: `centeredAxis` stays false until `OnFrame` sees the stick below
    // 0.1, so holding it over doesn't race through the characters.
    if (input.action == kSideways && centeredAxis && std::abs(input.axis) >= kLeastTilt) {
        centeredAxis = false;
        ChangeCharacter(input.axis > 0 ? 1 : -1);
    } else if (Confirms(input)) {
        Sound().PlayOneShot(audioSubmit);
        ready = true;
        SetVisuals(kReady);
    } else if (BacksOut(input)) {
        Cancel();
    } else if (input.action == "Special" && input.button.Down()) {
        Sound().PlayOneShot(audioSwitch);
        ChangeSkin();
    } else {
        return false;
    }
    return true;
}

bool CharSelectSingle::HandleReady(const InputEvent& input) {
    // A confirm from anyone but the main player falls through and is ignored.
    if (Confirms(input) && IsMainPlayer()) {
        charSelectMain->StartGame();
    } else if (BacksOut(input)) {
        ready = false;
        SetVisuals(kInUse);
    } else {
        return false;
    }
    return true;
}

void CharSelectSingle::StartCooldown() {
    // Input handled in frame 100 blocks frames 100 and 101, and frame 102 is the first to be heard
    // again.
    acceptsInputFrom = Time().FrameCount() + kCooldownFrames;
}

void CharSelectSingle::StopListening() {
    if (!IsFree()) Input().Player(playerID)->onInput.Unsubscribe(this);
}

void CharSelectSingle::ChangeCharacter(int change) {
    Sound().PlayOneShot(audioSwitch);
    // Adding the count keeps the sum from going negative: from 0, a step of -1 gives (0 - 1 + 4) %
    // 4 = 3, and from 3, a step of 1 gives 0. The skin is not carried over to the new character.
    Choose({CharacterAt((IndexOf(profile.character) + change + kCharacterCount) % kCharacterCount)}, kInUse);
}

void CharSelectSingle::ChangeSkin() {
    // Skins run 0, 1, 2, 3 and back to 0.
    Choose({profile.character, (profile.skinIndex + 1) % kSkinCount}, kSkinSelect);
}

void CharSelectSingle::Choose(PlayerProfile choice, std::string_view state) {
    profile = choice;
    LiveSave().SetPlayerProfile(profile, profileNumber);
    SetVisuals(state);
}

void CharSelectSingle::Cancel() {
    // Doesn't clear the seat itself, as the main player's role may have to move and the page may
    // have to close.
    charSelectMain->OnPlayerQuit(playerID);
}

void CharSelectSingle::SpawnPlayer() {
    if (IsFree()) return;
    StopListening();
    PlayerManager::Instance()->AddPlayer(playerID);
}

void CharSelectSingle::SetVisuals(std::string_view state) {
    // Comes first, because the states below look up a name and `None` has none.
    if (profile.character == PlayerCharacter::None) state = kNotInUse;
    // A new skin only replaces the idle clip. The panels stay as they are and no select clip
    // plays.
    if (state == kSkinSelect) return cutoutPortrait->SetAnimation(kIdleTrack, IdleAnimation(), false);

    uiPressToJoin->SetActive(state == kNotInUse);
    uiPlayerName->SetActive(state == kInUse);
    uiReady->SetActive(state == kReady);
    // Leaves the portrait playing whatever it was playing.
    if (state == kReady) return;

    cutoutPortrait->ClearTracks();
    if (state == kNotInUse) return cutoutPortrait->SetAnimation(kIdleTrack, "Idle_NoPlayer", true);
    // `exchange` returns the old flag, so `first` is true only the first time a chosen character
    // is shown here. Vacating the seat doesn't reset it.
    const bool first = !std::exchange(initialSkinSetup, true);
    const std::string_view name = kCharacterNames[IndexOf(profile.character)];
    cutoutPortrait->SetAnimation(kSelectTrack, fmt::format("{}_Select", name), false);
    cutoutPortrait->QueueAnimation(kIdleTrack, IdleAnimation(), first, first ? kFirstIdleDelay : 0);
}

std::string CharSelectSingle::IdleAnimation() const {
    const std::string idle = fmt::format("{}_Idle", kCharacterNames[IndexOf(profile.character)]);
    // Skin 0 has no number and the others count from 2: for `Veza`, skin 0 gives "Veza_Idle" and
    // skin 1 gives "Veza_Idle2".
    return profile.skinIndex == 0 ? idle : fmt::format("{}{}", idle, profile.skinIndex + 1);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CharSelectSingle>;
