/*
 * Seats input players on the character select page and starts the game. `activePlayerIDs` keeps
 * the order of joining, while each selector holds the ID of whoever sits there, and joining and
 * quitting change both. The first to join becomes the main player, and the role passes on when its
 * holder quits. Once the last one leaves, the page gives way to the title.
 */
#include "game/ui/char_select_main.h"

#include "engine/audio/sound.h"
#include "engine/input/input.h"
#include "engine/widgets/text_label.h"
#include "game/core/loader.h"
#include "game/players/player_manager.h"
#include "game/ui/char_select_single.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/start_screen.h"

namespace Tarnwick {
namespace {

bool BacksOut(const InputPlayer& player) {
    return player.Down("Dodge") || player.Down("Cancel") || player.Down("Grab") || player.Down("Special");
}

}  // namespace

void CharSelectMain::Describe(Description<CharSelectMain>& self) {
    self.Field("startScreen", &CharSelectMain::startScreen);
    self.Field("selectors", &CharSelectMain::selectors);
    self.Field("confirmHint", &CharSelectMain::confirmHint);
    self.Field("joinText", &CharSelectMain::joinText);
    self.Field("readyText", &CharSelectMain::readyText);
    self.Field("setOffText", &CharSelectMain::setOffText);
    self.Field("choosingHints", &CharSelectMain::choosingHints);
}

void CharSelectMain::OnFrame() {
    // Checked only while no one is seated. The back button of a seated player is handled by that
    // player's selector.
    if (activePlayerIDs.empty() && std::ranges::any_of(Input().Players(), BacksOut)) ReturnToTitle();
    // Free slots count as ready, so an empty page would pass without the first test.
    const bool allReady = !activePlayerIDs.empty() && EverybodyIsReady();
    if (confirmHint) confirmHint->SetText(activePlayerIDs.empty() ? joinText : allReady ? setOffText : readyText);
    for (const Ref<SceneObject>& hint : choosingHints) hint->SetActive(!allReady);
}

void CharSelectMain::OnPlayerJoin(int playerID) {
    const int slot = GetAvailableSlot();
    if (!Object().IsActive() || slot < 0 || Contains(activePlayerIDs, playerID)) return;
    // Has to come before the ID is added, or the list would never be empty here.
    if (activePlayerIDs.empty()) PlayerManager::Instance()->SetMainPlayerID(playerID);
    activePlayerIDs.push_back(playerID);
    selectors[slot]->Initialize(slot, playerID);
    Sound().PlayOneShot("event:/UI/CharSelect_Join", Position());
}

void CharSelectMain::OnPlayerQuit(int playerID) {
    // The ID goes first, so the checks below see only those who remain. `SlotOf` still finds the
    // seat, because the selector keeps the ID until `Vacate`.
    if (!EraseFirst(activePlayerIDs, playerID)) return;
    selectors[SlotOf(playerID)]->Vacate();
    if (activePlayerIDs.empty()) return ReturnToTitle();
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    if (manager->GetMainPlayerID() == playerID) manager->SetMainPlayerID(activePlayerIDs.front());
}

int CharSelectMain::GetAvailableSlot() const {
    // A free selector holds `kNobody`, so the same search gives the leftmost free slot, or -1.
    return SlotOf(CharSelectSingle::kNobody);
}

int CharSelectMain::SlotOf(int playerID) const {
    for (int slot = 0; slot < std::ssize(selectors); ++slot) {
        if (selectors[slot]->playerID == playerID) return slot;
    }
    return -1;
}

bool CharSelectMain::EverybodyIsReady() const {
    return std::ranges::all_of(selectors, [](Ref<CharSelectSingle> slot) { return slot->IsFree() || slot->ready; });
}

bool CharSelectMain::KeyboardHasJoined() const {
    const std::optional<int> keyboard = Input().KeyboardPlayerId();
    return keyboard && Contains(activePlayerIDs, *keyboard);
}

void CharSelectMain::StartGame() {
    // The main player can confirm while others are still choosing, so this test is what holds the
    // game back.
    if (!EverybodyIsReady()) return;
    GameUIManager::Instance()->loadScreenMentionAutosave = true;
    Sound().PlayOneShot("event:/UI/StartGame_Submit", Position());
    SpawnPlayers();

    const Ref<Loader> loader = Loader::Instance();
    loader->FadeVolume(false);
    loader->LoadLevelWithoutSaving(LiveSave().IsNewGame() ? "Lab" : "");
    if (!LiveSave().lastLevelComplete) PlayerManager::Instance()->countingPlaytime = true;
}

/// The n-th player to be added gets the n-th profile, so the choices move up over the slots that were left empty.
void CharSelectMain::SpawnPlayers() {
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    const int mainPlayer = manager->GetMainPlayerID();
    GlobalSave& save = LiveSave();
    int added = 0;
    for (int slot = 0; slot < std::ssize(selectors); ++slot) {
        if (selectors[slot]->IsFree()) continue;
        // Swaps two profiles, so the one displaced is kept. With slots 0 and 2 taken, the second
        // player has `added` 1 and `slot` 2: saved profile 1 moves to 2, and the choice from slot
        // 2 goes to 1. Both writes come before the player is added.
        save.SetPlayerProfile(save.GetPlayerProfile(added), slot);
        save.SetPlayerProfile(selectors[slot]->profile, added++);
        selectors[slot]->SpawnPlayer();
    }
    // Whoever is added first takes the role while its holder is still missing.
    manager->SetMainPlayerID(mainPlayer);
}

void CharSelectMain::ReturnToTitle() {
    PlayerManager::Instance()->SetMainPlayerID(CharSelectSingle::kNobody);
    startScreen->Object().SetActive(true);
    Object().SetActive(false);
    startScreen->Refocus();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CharSelectMain>;
