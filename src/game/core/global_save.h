#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class FossilQuest;

/// What one player slot chose at character select.
struct PlayerProfile {
    PlayerCharacter character = PlayerCharacter::None;
    int skinIndex = 0;

    static void Describe(Description<PlayerProfile>& self);
    static std::vector<PlayerProfile> Defaults();
};

/// Everything that is kept from one launch to the next, apart from the levels. Its numbers come from a file, so
/// whoever uses one as an index bounds it.
struct GlobalSave {
    /// Values of `activeQuest` between quests.
    static constexpr int kQuestEndingDue = -1;
    static constexpr int kQuestOffered = -2;

    static inline Event<> OnLastLevelCompleted;
    static inline Event<const std::string&> OnJournalNoteUnlocked;
    /// With the quest's number, while the record still shows it as active.
    static inline Event<int> OnQuestCompleted;
    static inline Event<int> OnQuestAccepted;
    static inline Event<HiddenPeople> OnFoundShop;

    std::string lang = "English";
    std::string createVersion;
    int createDate = 0;  ///< The year, then three digits for its day.
    std::string saveVersion;
    int saveDate = 0;
    float vibrationIntensity = 1;
    float brightness = 0;
    float contrast = 0;
    float musicVolume = 1;
    float sfxVolume = 1;
    Vec2 resolution;  ///< Zero until chosen.
    bool fullscreen = true;
    int graphicsQuality = 2;
    std::string sceneToLoadNext;
    int previousLevelIndex = 0;
    int fixesApplied = 0;
    bool lastLevelComplete = false;
    bool playedAsVeza = false;
    bool playedAsVoriv = false;
    bool playedAsDira = false;  ///< As Vivu.
    bool playedAsDiro = false;  ///< As Ravo.
    int scoreTotalMoneyEarned = 0;
    int scoreTotalGemsCollected = 0;
    int scoreTotalFossilSubmitted = 0;
    int scoreLargestFossil = 0;
    int scoreMostValuableFossil = 0;
    int scoreTotalDeath = 0;
    int scoreUnlockedSecrets = 0;
    float scorePlaytime = 0;  ///< Seconds.
    std::vector<PlayerProfile> playerProfiles = PlayerProfile::Defaults();

    std::vector<std::string> journalNotes;
    std::vector<std::string> newJournalNotes;  ///< Unlocked, but not yet shown in the journal.
    std::vector<std::string> unlockedFossils;
    std::vector<std::string> completedSchematics;

    int questProgress = 0;  ///< The number of quests completed.
    int activeQuest = 0;
    std::vector<int> itemFlags;
    std::vector<std::string> lostItems;
    std::vector<std::string> secretsFound;

    int foundLamps = 0;
    int foundSupports = 0;
    int foundBridges = 0;
    int foundBombs = 0;

    int levelProgress = 0;  ///< The deepest level slot that is unlocked.
    int cash = 0;
    bool showLevelUnlock = false;

    bool tipDig = false;
    bool tipDrag = false;
    bool tipDodge = false;
    bool tipJournal = false;
    bool tipSchematic = false;

    static void Describe(Description<GlobalSave>& self);

    void SetResolution(Vec2 newResolution) { resolution = newResolution; }
    void ResetSettings(bool graphics, bool settings);
    void StampTime();
    bool IsNewGame() const { return levelProgress == 0; }
    PlayerProfile GetPlayerProfile(int playerIndex) const;
    /// A list that a file left too short is filled up first.
    void SetPlayerProfile(PlayerProfile profile, int playerIndex);

    bool IsJournalNoteUnlocked(const std::string& journalFlag) const { return Contains(journalNotes, journalFlag); }
    bool ShouldShowJournalNote(const std::string& journalFlag) const { return Contains(newJournalNotes, journalFlag); }
    bool UnlockJournalNote(const std::string& journalNote, Ref<PlayerBehaviour> player);
    bool CompleteSchematic(const std::string& schematicName) { return AddUnique(completedSchematics, schematicName); }
    bool IsSchematicComplete(const std::string& schematicName) const {
        return Contains(completedSchematics, schematicName);
    }
    bool HasSecret(const std::string& secret) const { return Contains(secretsFound, secret); }
    void FoundSecret(const std::string& secret);

    bool CheckItemFlag(int uid) const { return Contains(itemFlags, uid); }
    void SetItemFlag(int uid) { AddUnique(itemFlags, uid); }
    void LoseInPit(const std::string& itemName) { lostItems.push_back(itemName); }
    bool IsItemLost(const std::string& itemName) const { return Contains(lostItems, itemName); }
    std::vector<std::string>& GetLostItems() { return lostItems; }
    void SetLostItems(std::vector<std::string> items) { lostItems = std::move(items); }

    int GetHiddenPeopleStatus(HiddenPeople who) const;
    void SetHiddenPeopleStatus(HiddenPeople who, int value);
    std::vector<HiddenPeople> GetFoundHiddenPeople() const;

    Asset<FossilQuest> GetActiveQuest() const;
    Asset<FossilQuest> GetRecentQuest() const;
    /// `questName` is compared with the quests' names in lower case.
    int GetQuestIndex(const std::string& questName) const;
    bool IsQuestComplete(Asset<FossilQuest> quest) const;
    bool IsQuestActive(Asset<FossilQuest> quest) const;
    void CompleteActiveQuest();
    void GetNextQuest();

    int GetLevelProgress() const { return levelProgress; }
    bool IsLevelUnlocked(int index) const { return levelProgress >= index; }
    void SetLevelProgress(int newProgress);
    void SetMinLevelUnlock(int levelIndex) { SetLevelProgress(std::max(levelProgress, levelIndex)); }
    /// The one after the active scene.
    void UnlockNextLevel();
    /// An index out of range gives the nearest level.
    std::string GetLevelName(int levelIndex) const;
    int GetLevelIndex(const std::string& levelName) const;
    void SetLastLevelComplete();
};

/// The record that the player manager holds.
GlobalSave& LiveSave();

/// The key under which a thing that stands at this place of the active scene stays opened or destroyed.
int ItemFlagId(Vec3 position);

}  // namespace Tarnwick
