/*
 * Moves the record through the quests in the order of the player manager's quest set.
 * questProgress counts the finished quests and so is also the index of the next one; activeQuest
 * holds an index or one of the negative markers. Completing a quest leaves the ending due, and
 * GetNextQuest then makes the next one active.
 */
#include "engine/base/text.h"
#include "game/core/global_save.h"
#include "game/players/player_manager.h"
#include "game/progression/fossil_quest.h"
#include "game/progression/quest_set.h"
#include "game/ui/game_ui_manager.h"

namespace Tarnwick {
namespace {

Asset<QuestSet> Quests() {
    return PlayerManager::Instance()->collectorQuestSet;
}

}  // namespace

Asset<FossilQuest> GlobalSave::GetActiveQuest() const {
    return Quests() ? Quests()->GetQuestByIndex(activeQuest) : nullptr;
}

Asset<FossilQuest> GlobalSave::GetRecentQuest() const {
    return Quests() && questProgress > 0 ? Quests()->GetQuestByIndex(questProgress - 1) : nullptr;
}

int GlobalSave::GetQuestIndex(const std::string& questName) const {
    for (int index = 0; Quests() && HasIndex(Quests()->quests, index); ++index) {
        if (Lowercase(Quests()->quests[index]->name) == questName) return index;
    }
    return -1;
}

bool GlobalSave::IsQuestComplete(Asset<FossilQuest> quest) const {
    // Quests are finished in order, so a progress of 2 means that 0 and 1 are complete.
    return Quests() && Quests()->GetIndexOfQuest(quest) < questProgress;
}

bool GlobalSave::IsQuestActive(Asset<FossilQuest> quest) const {
    return Quests() && Quests()->GetIndexOfQuest(quest) == activeQuest;
}

void GlobalSave::CompleteActiveQuest() {
    if (activeQuest == kQuestEndingDue) return Log::Warning("Can't complete quest because you don't have one!");
    // Raised before the numbers change: with a progress of 2, listeners get 2, and only then does
    // it become 3.
    OnQuestCompleted.Raise(questProgress);
    if (const auto interface = GameUIManager::Instance()) interface->ShowQuestNotification();
    questProgress = SaturatingAdd(questProgress, 1);
    activeQuest = kQuestEndingDue;
}

void GlobalSave::GetNextQuest() {
    activeQuest = questProgress;
    OnQuestAccepted.Raise(questProgress);
}

}  // namespace Tarnwick
