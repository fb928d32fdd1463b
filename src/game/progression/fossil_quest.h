#pragma once

#include "game/core/prelude.h"
#include "game/fossils/fossil_tag.h"

namespace Tarnwick {

class FossilPiece;

enum class ComparisonSign { GreaterThan, EqualTo, LessThan };

/// A skeleton that the collector asks for. Its name is the stem of its conversations' names.
class FossilQuest : public Resource {
public:
    std::vector<FossilTag> requiredTags;
    std::vector<FossilTag> excludedTags;  ///< Kept with the quest; no skeleton is refused for them.
    Ref<SceneObject> rewardPrefab;
    bool useTags = false;
    bool useCount = false;
    ComparisonSign comparisonSign = ComparisonSign::GreaterThan;
    int requiredCount = 0;

    static void Describe(Description<FossilQuest>& self);

    bool QuestMatchesSkeleton(const std::vector<Ref<FossilPiece>>& fossils) const;
    bool MatchCount(int count) const;
    /// Asks for as many required tags as the list has entries, not for each of them: two skulls do for skull and tail.
    bool MatchTags(const std::vector<Ref<FossilPiece>>& fossils) const;
};

}  // namespace Tarnwick
