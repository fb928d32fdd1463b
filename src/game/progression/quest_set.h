#pragma once

#include "game/progression/fossil_quest.h"

namespace Tarnwick {

/// The collector's quests, in the order in which they are handed out. Saves hold their indexes.
class QuestSet : public Resource {
public:
    std::vector<Asset<FossilQuest>> quests;

    static void Describe(Description<QuestSet>& self);

    /// None for an index out of range.
    Asset<FossilQuest> GetQuestByIndex(int index) const;
    /// -1, after an error line, for a quest of another set.
    int GetIndexOfQuest(Asset<FossilQuest> quest) const;
    /// Whatever the case of its letters.
    Asset<FossilQuest> GetQuestByName(std::string_view questName) const;
};

}  // namespace Tarnwick
