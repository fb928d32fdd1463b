/*
 * Looks up quests in an ordered list by index, by identity or by name, giving no quest or -1 when
 * nothing fits. Since saves hold indexes, reordering the list changes which quest a saved index
 * means.
 */
#include "game/progression/quest_set.h"

#include "engine/base/text.h"

namespace Tarnwick {

void QuestSet::Describe(Description<QuestSet>& self) {
    self.Field("quests", &QuestSet::quests);
}

Asset<FossilQuest> QuestSet::GetQuestByIndex(int index) const {
    return HasIndex(quests, index) ? quests[index] : nullptr;
}

int QuestSet::GetIndexOfQuest(Asset<FossilQuest> quest) const {
    const int index = IndexOf(quests, quest);
    if (index < 0)
        Log::Error("QuestSet.GetIndexOfQuest({}) failed: that quest is not in the list.", quest ? quest->name : "");
    return index;
}

Asset<FossilQuest> QuestSet::GetQuestByName(std::string_view questName) const {
    for (const auto& quest : quests) {
        // Empty slots are skipped, though they still take up an index. Of names that differ only
        // in case, the earliest wins.
        if (quest && Lowercase(quest->name) == Lowercase(questName)) return quest;
    }
    return {};
}

}  // namespace Tarnwick

template class Registered<Tarnwick::QuestSet>;
