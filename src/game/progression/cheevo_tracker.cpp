/*
 * Listens to events of the game and turns each into an unlock or a counted step at the
 * CheevoManager, while moments without an event arrive through direct calls. The manager holds its
 * state in memory, so a scan derives what it can again from the live save, once when the tracker
 * is enabled and again after a global save is loaded. Dragging in the lab is the one thing
 * measured frame by frame. The operations at the end force quests and notes forward for
 * developers.
 */
#include "game/progression/cheevo_tracker.h"

#include "engine/scene/scenes.h"
#include "game/core/loader.h"
#include "game/core/save_with_level.h"
#include "game/core/saver.h"
#include "game/fossils/skeleton_utility.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/progression/cheevo_manager.h"
#include "game/progression/journal.h"
#include "game/progression/journal_note.h"
#include "game/progression/quest_set.h"

namespace Tarnwick {
namespace {

constexpr float kLongJump = 2.5f;
constexpr float kFurnitureTime = 30;
constexpr int kFullElevator = 12;
constexpr int kHoard = 21;

constexpr std::pair<HiddenPeople, const char*> kShops[] = {
    {HiddenPeople::BombPerson, "SHOP_DYNAMITE"},
    {HiddenPeople::BridgePerson, "SHOP_BRIDGE"},
    {HiddenPeople::LampPerson, "SHOP_LAMP"},
    {HiddenPeople::SupportPerson, "SHOP_SUPPORT"},
};
constexpr std::pair<ItemType, const char*> kTools[] = {
    {ItemType::Lamp, "USE_LAMPS"},
    {ItemType::Support, "USE_SUPPORTS"},
    {ItemType::Bridge, "USE_BRIDGES"},
    {ItemType::Dynamite, "USE_DYNAMITE"},
};
// DESTRUCTION_ALL asks for every row of this table, so a row added here becomes one more condition
// for it.
constexpr std::pair<std::string_view, const char*> kDestructions[] = {
    {"cavein", "FOSSIL_SMASH"},
    {"crawler", "FOSSIL_EAT"},
    {"lavamander", "FOSSIL_LAVAMANDER"},
};
constexpr std::pair<int, const char*> kSkeletonSizes[] = {
    {1, "SKELETON_BIG"},
    {2, "SKELETON_BIGGER"},
    {3, "SKELETON_BIGGEST"},
};
// JOURNAL_ALL needs each of these worlds complete, so a new row raises its demand as well.
constexpr std::pair<World, const char*> kJournalSections[] = {
    {World::DigSite, "JOURNAL_DIGSITE"},
    {World::Mushroom, "JOURNAL_MUSHROOM"},
    {World::Lava, "JOURNAL_MAGMA"},
    {World::Abyss, "JOURNAL_ABYSS"},
};

/// Empty, which no achievement has, if the table has no such row.
template <class Table, class Key>
std::string_view IdFor(const Table& table, const Key& wanted) {
    for (const auto& [key, id] : table) {
        if (key == wanted) return id;
    }
    return {};
}

void Unlock(std::string_view id) {
    CheevoManager::Instance()->Unlock(id);
}

void Count(std::string_view id) {
    CheevoManager::Instance()->AddProgress(id, 1);
}

// Without a quest set the count is 0, and no quest number from 0 upwards then passes for the last
// one.
int QuestCount() {
    const Asset<QuestSet> set = PlayerManager::Instance()->collectorQuestSet;
    return set ? static_cast<int>(set->quests.size()) : 0;
}

bool IsInLab() {
    return Scenes().Active()->Name() == "Lab";
}

}  // namespace

void CheevoTracker::Describe(Description<CheevoTracker>& self) {
    self.Field("allIdolNames", &CheevoTracker::allIdolNames);
    self.Operation("CompleteCurrentQuest", &CheevoTracker::CompleteCurrentQuest);
    self.Operation("AddToQuestCount", &CheevoTracker::AddToQuestCount);
    self.Operation("ResetCheevos", &CheevoTracker::ResetCheevos);
    self.Operation("UnlockAllJournals", &CheevoTracker::UnlockAllJournals);
    self.Operation("UnlockAllDigsiteNotes", &CheevoTracker::UnlockAllDigsiteNotes);
    self.Operation("UnlockAllMushroomNotes", &CheevoTracker::UnlockAllMushroomNotes);
    self.Operation("UnlockAllLavaNotes", &CheevoTracker::UnlockAllLavaNotes);
    self.Operation("UnlockAllAbysseNotes", &CheevoTracker::UnlockAllAbysseNotes);
}

// The scan at the end covers the record that is live now. A save that is loaded later is covered
// by the listener.
void CheevoTracker::OnEnable() {
    Listen(Saver::OnGlobalSaveLoaded, [this] { Run(ScanOnceRecordIsLive()); });
    RetroactiveScan();
}

void CheevoTracker::OnStart() {
    Listen(SkeletonUtility::OnSkeletonSubmit, &CheevoTracker::SkeletonSubmitted);
    Listen(SkeletonUtility::OnFossilBroken, &CheevoTracker::FossilBroken);
    Listen(SkeletonUtility::OnFossilMossy, [] { Unlock("FOSSIL_MOSS"); });
    // Each completed schematic adds one step to the count. CheckDoors rebuilds the same count from
    // the save.
    Listen(SkeletonUtility::OnSchematicCompleted, [] {
        Unlock("SCHEMDOOR");
        Count("SCHEMDOOR_ALL");
    });

    PlayerManager& players = *PlayerManager::Instance();
    // The flags come from the save and not from the list of active players, so the four characters
    // needn't be in play together.
    Listen(players.OnPlayerAdded, [] {
        const GlobalSave& save = LiveSave();
        if (save.playedAsDira && save.playedAsVeza && save.playedAsDiro && save.playedAsVoriv) Unlock("PLAYERS_ALL");
    });
    // Two listed players mean that one stays behind. With three listed, two remain and nothing is
    // unlocked.
    Listen(players.OnPlayerRemoved, [] {
        // The one who leaves is still listed.
        if (PlayerManager::Instance()->activePlayers.size() == 2) Unlock("ALONE");
    });
    Listen(players.OnPitDeath, [] { Count("PIT_DEATHS"); });
    // An item that has no row in kTools counts towards nothing.
    Listen(players.OnUseItem, [](ItemType item) { Count(IdFor(kTools, item)); });
    Listen(players.OnDodgeRoll, [](float distance) {
        if (distance >= kLongJump) Unlock("LONG_JUMP");
    });

    Listen(GlobalSave::OnQuestCompleted, [](int questNum) {
        // Quests are numbered from 0, so in a set of 10 the last one is number 9.
        if (questNum == QuestCount() - 1) Unlock("COLLECTOR_ALL");
    });
    Listen(GlobalSave::OnLastLevelCompleted, [] { Unlock("COMPLETE_GAME"); });
    Listen(GlobalSave::OnFoundShop, [](HiddenPeople who) { Unlock(IdFor(kShops, who)); });
    Listen(Loader::OnLevelLoad, &CheevoTracker::LevelLoaded);
    Listen(Journal::OnJournalOpen, &CheevoTracker::CheckJournalCheevoProgress);

    // Decided once at the start, so that an achievement already earned costs no timing in OnFrame.
    // After this only OnFrame changes the flag.
    recordDrag = CheevoManager::Instance()->NotAchieved("LAB_FURNITURE");
    // Covers the scene that is already active. Later scenes are handled in LevelLoaded.
    inLab = IsInLab();
}

// Adds up the time in which at least one player drags something in the lab. Pauses don't reset the
// total, so 12 seconds and a later 18 reach the 30 that are needed. Two players dragging in the
// same frame still add that frame once.
void CheevoTracker::OnFrame() {
    if (!recordDrag || !inLab) return;
    const auto isDragging = [](Ref<PlayerBehaviour> player) { return player && player->IsDragging(); };
    if (std::ranges::none_of(PlayerManager::Instance()->activePlayers, isDragging)) return;
    totalDragTime += Time().Delta();
    if (totalDragTime < kFurnitureTime) return;
    // Ends the timing for good, so the unlock is requested a single time.
    recordDrag = false;
    Unlock("LAB_FURNITURE");
}

void CheevoTracker::SkeletonSubmitted(SkeletonData& skeleton) {
    // One skeleton moves all four counters. Where each of them ends is set by its maxProgress in
    // the achievement data, not by its id.
    for (const char* id : {"SKELETON_001", "SKELETON_010", "SKELETON_050", "SKELETON_100"}) Count(id);
    // A size without a row in kSkeletonSizes adds to none of the size counters.
    Count(IdFor(kSkeletonSizes, skeleton.GetSkeletonSize()));
    if (skeleton.IsEveryPieceDamaged()) Unlock("SKELETON_DAMAGE");
    if (skeleton.IsClean() && skeleton.IsPristine()) Count("SKELETON_PERFECT");
}

void CheevoTracker::FossilBroken(Ref<FossilPiece>, const std::string& cause) {
    // Comes before the check of the whole table, so that the cause unlocked just now is already
    // included in it.
    Unlock(IdFor(kDestructions, cause));
    // A pit has its own counter and no row in kDestructions, so DESTRUCTION_ALL doesn't depend on
    // it.
    if (cause == "pit") Count("FOSSIL_DROP_50");
    const auto isAchieved = [](const auto& row) { return CheevoManager::Instance()->Achieved(row.second); };
    if (std::ranges::all_of(kDestructions, isAchieved)) Unlock("DESTRUCTION_ALL");
}

void CheevoTracker::LevelLoaded() {
    // Refreshed first, because the hoard check below and the drag timer in OnFrame both read it.
    inLab = IsInLab();
    if (inLab && std::ssize(FindAll<SaveWithLevel>()) >= kHoard) Unlock("LAB_HOARD");
}

void CheevoTracker::GoldenIdolDropped() {
    Unlock("DROP_IDOL");
}

void CheevoTracker::ElevatorItemsLoaded(int number) {
    if (number >= kFullElevator) Unlock("ELEVATOR_ITEMS");
}

void CheevoTracker::PlayerDodgedCaveIn() {
    Unlock("EVADE_CAVEIN");
}

void CheevoTracker::PutDuzodInElevator() {
    Unlock("DUZOD");
}

void CheevoTracker::ThreePowerups() {
    Unlock("POWERUPS");
}

void CheevoTracker::CheckJournalCheevoProgress() {
    // Idols are counted from the save alone, so they are checked even where no journal is found
    // and the method returns early.
    CheckIdols();
    const Ref<Journal> journal = Journal::Find();
    if (!journal) return;
    journal->CalculateWorldNoteTotals();
    bool isFull = true;
    // The loop goes on after an incomplete world, so that complete ones further down the table
    // still get their unlock.
    for (const auto& [world, id] : kJournalSections) {
        if (journal->IsWorldComplete(world)) {
            Unlock(id);
        } else {
            isFull = false;
        }
    }
    if (isFull) Unlock("JOURNAL_ALL");
}

// Stores the number found instead of adding to it, because this runs at each opening of the
// journal and each scan, and adding would count the same idols again. With 3 of 5 found the
// progress becomes 3. With 5 it becomes 5, and the explicit unlock follows because SetProgress
// never unlocks.
void CheevoTracker::CheckIdols() {
    const auto isFound = [](const std::string& note) { return LiveSave().IsJournalNoteUnlocked(note); };
    const int idols = static_cast<int>(std::ranges::count_if(allIdolNames, isFound));
    // Also covers an empty name list, where 0 found would equal 0 wanted and unlock IDOL_ALL.
    if (idols == 0) return;
    Unlock("IDOL_1");
    CheevoManager::Instance()->SetProgress("IDOL_ALL", idols);
    if (idols == std::ssize(allIdolNames)) Unlock("IDOL_ALL");
}

// May run repeatedly: achievements already unlocked are passed over, and counters are brought up
// to the saved number rather than increased by it.
void CheevoTracker::RetroactiveScan() {
    for (const auto& [keeper, id] : kShops) {
        if (LiveSave().GetHiddenPeopleStatus(keeper) > 0) Unlock(id);
    }
    CheckJournalCheevoProgress();
    CheckDoors();
}

/// An opened door stays open, so a count that began anew at each launch could never reach the campaign's doors.
void CheevoTracker::CheckDoors() {
    const int doors = static_cast<int>(LiveSave().completedSchematics.size());
    if (doors == 0) return;
    Unlock("SCHEMDOOR");
    const Ref<CheevoManager> manager = CheevoManager::Instance();
    const Cheevo* all = manager->GetCheevo("SCHEMDOOR_ALL", false);
    // Leaves a count alone that has already caught up, so it is never lowered. With 5 doors, a
    // progress of 2 and a maximum of 20, the next steps store 4 and add 1. With 25 doors they
    // store 19, and the added 1 reaches 20 and unlocks.
    if (!all || all->progress >= doors) return;
    // Counted up by the last one, so that reaching the most unlocks it.
    manager->SetProgress("SCHEMDOOR_ALL", std::min(doors, all->maxProgress) - 1);
    manager->AddProgress("SCHEMDOOR_ALL", 1);
}

/// The saver tells of the file before the player manager has made a record of it.
Sequence CheevoTracker::ScanOnceRecordIsLive() {
    co_await FrameEnd();
    RetroactiveScan();
}

void CheevoTracker::CompleteCurrentQuest() {
    LiveSave().CompleteActiveQuest();
}

void CheevoTracker::AddToQuestCount() {
    CompleteCurrentQuest();
    // Read after the completion above. With 12 quests, numbered 0 to 11, a progress of 12 means
    // that none is left to fetch.
    if (LiveSave().questProgress < QuestCount()) return LiveSave().GetNextQuest();
    Log::Info("That was the last collector quest, there are no more");
}

void CheevoTracker::ResetCheevos() {
    // Resets the manager's list but not the save, so the next scan brings back whatever the save
    // still proves.
    CheevoManager::Instance()->ResetEverything();
}

void CheevoTracker::UnlockAllJournals() {
    if (const auto journal = Journal::Find()) journal->UnlockAllNotes();
}

// Works on its own list of the journal's notes, cut down to one world, so the totals in the log
// refer to that world alone.
void CheevoTracker::UnlockNotesOf(World world, std::string_view worldWord) {
    const Ref<Journal> journal = Journal::Find();
    if (!journal) return;
    std::vector<Ref<JournalNote>> notes = journal->Notes();
    std::erase_if(notes, [&](Ref<JournalNote> note) { return note->worldType != world; });
    auto unlocked = std::ranges::count_if(notes, [](Ref<JournalNote> note) { return note->IsUnlocked(); });
    // Also true for a world without notes. The loop below then finds nothing to unlock, so no
    // early return is needed.
    if (unlocked == std::ssize(notes))
        Log::Info("tried to force the next {} level unlock, but all notes already unlocked", worldWord);
    for (const Ref<JournalNote>& note : notes) {
        // Skipping these keeps the running count right: with 3 of 10 unlocked, the first forced
        // note is logged as 4 of 10.
        if (note->IsUnlocked()) continue;
        LiveSave().UnlockJournalNote(note->noteName, {});
        Log::Info("forced unlock journal for {} level, new unlock count is {} out of a total {}", worldWord, ++unlocked,
                  notes.size());
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CheevoTracker>;
