/*
 * Keeps the lasting record of settings, profiles, finds and level progress consistent as the game
 * changes it. The functions alter the record in memory and leave saving to their callers. Several
 * also tell the rest of the game, through static events that all records share or by calling the
 * interface and the cheevo tracker. Level names and slots are looked up in the player manager's
 * chosen levels, so those functions need the manager to exist.
 */
#include "game/core/global_save.h"

#include "engine/platform/system_info.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "game/players/player_manager.h"
#include "game/progression/cheevo_tracker.h"
#include "game/ui/game_ui_manager.h"

namespace Tarnwick {
namespace {

// Gives a pointer to the member that holds the count, so that the getter and the setter share one
// mapping. A value that no case names gives null, which both of them test before use.
int GlobalSave::*FoundCount(HiddenPeople who) {
    switch (who) {
        case HiddenPeople::LampPerson: return &GlobalSave::foundLamps;
        case HiddenPeople::SupportPerson: return &GlobalSave::foundSupports;
        case HiddenPeople::BridgePerson: return &GlobalSave::foundBridges;
        case HiddenPeople::BombPerson: return &GlobalSave::foundBombs;
    }
    return nullptr;
}

}  // namespace

void PlayerProfile::Describe(Description<PlayerProfile>& self) {
    self.Field("character", &PlayerProfile::character);
    self.Field("skinIndex", &PlayerProfile::skinIndex);
}

std::vector<PlayerProfile> PlayerProfile::Defaults() {
    // One profile for each player slot, in slot order; the skin index is left at its default of 0.
    return {{PlayerCharacter::Veza}, {PlayerCharacter::Ravo}, {PlayerCharacter::Voriv}, {PlayerCharacter::Vivu}};
}

// A new member needs a line here as well, or the description doesn't know of it.
void GlobalSave::Describe(Description<GlobalSave>& self) {
    self.Field("lang", &GlobalSave::lang);
    self.Field("createVersion", &GlobalSave::createVersion);
    self.Field("createDate", &GlobalSave::createDate);
    self.Field("saveVersion", &GlobalSave::saveVersion);
    self.Field("saveDate", &GlobalSave::saveDate);
    self.Field("vibrationIntensity", &GlobalSave::vibrationIntensity);
    self.Field("brightness", &GlobalSave::brightness);
    self.Field("contrast", &GlobalSave::contrast);
    self.Field("musicVolume", &GlobalSave::musicVolume);
    self.Field("sfxVolume", &GlobalSave::sfxVolume);
    self.Field("resolution", &GlobalSave::resolution);
    self.Field("fullscreen", &GlobalSave::fullscreen);
    self.Field("graphicsQuality", &GlobalSave::graphicsQuality);
    self.Field("sceneToLoadNext", &GlobalSave::sceneToLoadNext);
    self.Field("previousLevelIndex", &GlobalSave::previousLevelIndex);
    self.Field("fixesApplied", &GlobalSave::fixesApplied);
    self.Field("lastLevelComplete", &GlobalSave::lastLevelComplete);
    self.Field("playedAsVeza", &GlobalSave::playedAsVeza);
    self.Field("playedAsVoriv", &GlobalSave::playedAsVoriv);
    self.Field("playedAsDira", &GlobalSave::playedAsDira);
    self.Field("playedAsDiro", &GlobalSave::playedAsDiro);
    self.Field("scoreTotalMoneyEarned", &GlobalSave::scoreTotalMoneyEarned);
    self.Field("scoreTotalGemsCollected", &GlobalSave::scoreTotalGemsCollected);
    self.Field("scoreTotalFossilSubmitted", &GlobalSave::scoreTotalFossilSubmitted);
    self.Field("scoreLargestFossil", &GlobalSave::scoreLargestFossil);
    self.Field("scoreMostValuableFossil", &GlobalSave::scoreMostValuableFossil);
    self.Field("scoreTotalDeath", &GlobalSave::scoreTotalDeath);
    self.Field("scoreUnlockedSecrets", &GlobalSave::scoreUnlockedSecrets);
    self.Field("scorePlaytime", &GlobalSave::scorePlaytime);
    self.Field("playerProfiles", &GlobalSave::playerProfiles);
    self.Field("journalNotes", &GlobalSave::journalNotes);
    self.Field("newJournalNotes", &GlobalSave::newJournalNotes);
    self.Field("unlockedFossils", &GlobalSave::unlockedFossils);
    self.Field("completedSchematics", &GlobalSave::completedSchematics);
    self.Field("questProgress", &GlobalSave::questProgress);
    self.Field("activeQuest", &GlobalSave::activeQuest);
    self.Field("itemFlags", &GlobalSave::itemFlags);
    self.Field("lostItems", &GlobalSave::lostItems);
    self.Field("secretsFound", &GlobalSave::secretsFound);
    self.Field("foundLamps", &GlobalSave::foundLamps);
    self.Field("foundSupports", &GlobalSave::foundSupports);
    self.Field("foundBridges", &GlobalSave::foundBridges);
    self.Field("foundBombs", &GlobalSave::foundBombs);
    self.Field("levelProgress", &GlobalSave::levelProgress);
    self.Field("cash", &GlobalSave::cash);
    self.Field("showLevelUnlock", &GlobalSave::showLevelUnlock);
    self.Field("tipDig", &GlobalSave::tipDig);
    self.Field("tipDrag", &GlobalSave::tipDrag);
    self.Field("tipDodge", &GlobalSave::tipDodge);
    self.Field("tipJournal", &GlobalSave::tipJournal);
    self.Field("tipSchematic", &GlobalSave::tipSchematic);
}

// The two flags work independently, and neither touches the language or graphicsQuality.
void GlobalSave::ResetSettings(bool graphics, bool settings) {
    if (settings) vibrationIntensity = musicVolume = sfxVolume = 1;
    if (graphics) {
        brightness = contrast = 0;
        resolution = Graphics().Resolution();
        fullscreen = true;
    }
}

void GlobalSave::StampTime() {
    const CalendarDay today = Today();
    // Multiplying by 1000 leaves room for the day, which is at most 366: day 45 ends the number in
    // 045. A later day therefore always gives a larger number.
    saveDate = today.year * 1000 + today.dayOfYear;
    saveVersion = ApplicationVersion();
    // Zero means that the record has never been stamped, so the creation fields are written once
    // and later calls leave them alone.
    if (createDate == 0) {
        createDate = saveDate;
        createVersion = saveVersion;
    }
}

PlayerProfile GlobalSave::GetPlayerProfile(int playerIndex) const {
    if (HasIndex(playerProfiles, playerIndex)) return playerProfiles[playerIndex];
    Log::Warning("Sorry, could not get playerprofile number {}", playerIndex);
    // An unknown slot gets a usable profile, Veza with skin 0, instead of a failure.
    return {PlayerCharacter::Veza};
}

void GlobalSave::SetPlayerProfile(PlayerProfile profile, int playerIndex) {
    // The list is topped up from its current length, so choices already stored survive: with two
    // entries, defaults 2 and 3 are appended. An index that is still out of range after that is
    // ignored.
    const std::vector<PlayerProfile> defaults = PlayerProfile::Defaults();
    while (playerProfiles.size() < defaults.size()) playerProfiles.push_back(defaults[playerProfiles.size()]);
    if (HasIndex(playerProfiles, playerIndex)) playerProfiles[playerIndex] = profile;
}

bool GlobalSave::UnlockJournalNote(const std::string& journalNote, Ref<PlayerBehaviour> player) {
    // Whatever follows happens once per note, because a repeat ends here. The note is already in
    // both lists when the event and the tracker run.
    if (!AddUnique(journalNotes, journalNote)) {
        Log::Info("Journal flag {} is already unlocked.", journalNote);
        return false;
    }
    newJournalNotes.push_back(journalNote);
    // The notification needs a player to show it to. Without one the note is unlocked all the
    // same.
    if (const auto interface = GameUIManager::Instance(); interface && player)
        interface->ShowJournalNotification(player);
    OnJournalNoteUnlocked.Raise(journalNote);
    if (const auto tracker = CheevoTracker::Instance()) tracker->CheckJournalCheevoProgress();
    return true;
}

void GlobalSave::FoundSecret(const std::string& secret) {
    // Finding the same secret again doesn't raise the score, and the addition stops at the largest
    // int instead of overflowing.
    if (AddUnique(secretsFound, secret)) scoreUnlockedSecrets = SaturatingAdd(scoreUnlockedSecrets, 1);
}

int GlobalSave::GetHiddenPeopleStatus(HiddenPeople who) const {
    return FoundCount(who) ? this->*FoundCount(who) : 0;
}

void GlobalSave::SetHiddenPeopleStatus(HiddenPeople who, int value) {
    if (FoundCount(who)) this->*FoundCount(who) = value;
    // Raised for every positive value, not just for the first change from zero, so listeners have
    // to cope with repeats.
    if (value > 0) OnFoundShop.Raise(who);
}

std::vector<HiddenPeople> GlobalSave::GetFoundHiddenPeople() const {
    using enum HiddenPeople;
    // Starts from all four and removes those not found, so the result keeps this order whatever
    // the order of discovery. A count of zero or below means not found.
    std::vector<HiddenPeople> found{LampPerson, BombPerson, BridgePerson, SupportPerson};
    std::erase_if(found, [this](HiddenPeople who) { return GetHiddenPeopleStatus(who) <= 0; });
    return found;
}

void GlobalSave::SetLevelProgress(int newProgress) {
    // This has to be compared before the assignment. Going from 2 to 4 asks for the unlock to be
    // shown; going from 4 to 2 is accepted but leaves the flag as it was.
    if (newProgress > levelProgress) showLevelUnlock = true;
    levelProgress = newProgress;
}

void GlobalSave::UnlockNextLevel() {
    // A scene that isn't among the chosen levels unlocks nothing. In slot 2 this unlocks slot 3,
    // while a progress of 5 stays 5.
    if (const int slot = GetLevelIndex(Scenes().Active()->Name()); slot >= 0) SetMinLevelUnlock(slot + 1);
}

std::string GlobalSave::GetLevelName(int levelIndex) const {
    const std::vector<std::string>& levels = PlayerManager::Instance()->chosenLevels;
    // The empty list is dealt with first because it leaves no valid range to clamp to. With three
    // levels, index 7 gives slot 2 and index -1 gives slot 0.
    return levels.empty() ? "" : levels[Clamp<int>(levelIndex, 0, levels.size() - 1)];
}

int GlobalSave::GetLevelIndex(const std::string& levelName) const {
    return IndexOf(PlayerManager::Instance()->chosenLevels, levelName);
}

void GlobalSave::SetLastLevelComplete() {
    // Set before the event, so listeners already see the level as complete.
    lastLevelComplete = true;
    OnLastLevelCompleted.Raise();
}

GlobalSave& LiveSave() {
    // The player manager has to exist before this is called.
    return PlayerManager::Instance()->globalSave;
}

int ItemFlagId(Vec3 position) {
    // At x 12.4 and z -7.6 in the scene with build index 3, the parts are 12, 08 and 03, and the
    // key is 120803. It depends on where the thing stands, so ask before it has moved. Keys are
    // kept in the record, and another format would no longer match those already stored.
    const std::string digits = fmt::format("{:02}{:02}{:02}", RoundToInt(std::abs(position.x)),
                                           RoundToInt(std::abs(position.z)), std::abs(Scenes().Active()->BuildIndex()));
    // std::stod also reads a run of digits too long for an int, on which std::stoi would throw.
    return TruncateToInt(std::stod(digits));
}

}  // namespace Tarnwick
