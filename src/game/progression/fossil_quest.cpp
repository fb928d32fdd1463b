/*
 * Tests whether a list of fossil pieces satisfies a quest. The number of pieces and their tags are
 * separate tests, switched on by useCount and useTags; one that is off counts as passed, so a
 * quest with both off accepts any list.
 */
#include "game/progression/fossil_quest.h"

#include "game/fossils/fossil_piece.h"

namespace Tarnwick {

void FossilQuest::Describe(Description<FossilQuest>& self) {
    self.Field("requiredTags", &FossilQuest::requiredTags);
    self.Field("excludedTags", &FossilQuest::excludedTags);
    self.Field("rewardPrefab", &FossilQuest::rewardPrefab);
    self.Field("useTags", &FossilQuest::useTags);
    self.Field("useCount", &FossilQuest::useCount);
    self.Field("comparisonSign", &FossilQuest::comparisonSign);
    self.Field("requiredCount", &FossilQuest::requiredCount);
}

bool FossilQuest::QuestMatchesSkeleton(const std::vector<Ref<FossilPiece>>& fossils) const {
    return (!useCount || MatchCount(std::ssize(fossils))) && (!useTags || MatchTags(fossils));
}

bool FossilQuest::MatchCount(int count) const {
    // The bounds are strict: with GreaterThan and a requiredCount of 3, four pieces pass and three
    // don't.
    switch (comparisonSign) {
        case ComparisonSign::GreaterThan: return count > requiredCount;
        case ComparisonSign::EqualTo: return count == requiredCount;
        case ComparisonSign::LessThan: return count < requiredCount;
    }
    // Reached only with a value outside the enum; such a quest fails its count.
    return false;
}

bool FossilQuest::MatchTags(const std::vector<Ref<FossilPiece>>& fossils) const {
    const auto isRequired = [this](FossilTag tag) { return Contains(requiredTags, tag); };
    size_t found = 0;
    for (const auto& piece : fossils) {
        // Counts tags, not pieces: one piece that carries two required tags adds 2. A null entry
        // adds nothing.
        if (piece) found += std::ranges::count_if(piece->fossilTags, isRequired);
    }
    // An empty requiredTags passes with any list, as 0 >= 0.
    return found >= requiredTags.size();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::FossilQuest>;
