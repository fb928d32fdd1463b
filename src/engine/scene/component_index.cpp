/*
 * Keeps components in one bucket per class and answers a type search bucket by bucket. Add gives a
 * class its bucket number at its first component, and Search files its verdict on that class under
 * the same number, so buckets must never be removed or reordered.
 */
#include "engine/scene/component_index.h"

namespace Engine {

void ComponentIndex::DropDead(Bucket& bucket) {
    std::erase_if(bucket, [](const Entry& entry) { return !entry.component; });
}

void ComponentIndex::Add(Component& component, uint64_t serial) {
    const auto [place, isNew] = bucketOfClass.try_emplace(&component.Class(), buckets.size());
    if (isNew) buckets.emplace_back();
    Bucket& bucket = buckets[place->second];
    // A full bucket sheds its dead entries before it grows: of 8 with 3 dead, 5 stay and room for
    // 10 is reserved.
    if (bucket.size() == bucket.capacity()) {
        DropDead(bucket);
        bucket.reserve(2 * bucket.size());
    }
    bucket.push_back({&component, serial});
}

std::vector<Component*> ComponentIndex::Search(const std::type_info& wanted, Detail::ComponentTest test,
                                               Inactive inactive, size_t most) {
    std::vector<Match>& matches = matchesOfWanted[wanted];
    matches.resize(buckets.size());

    Bucket found;
    for (size_t i = 0; i < buckets.size(); ++i) {
        if (matches[i] == Match::No || buckets[i].empty()) continue;
        DropDead(buckets[i]);
        for (const Entry& entry : buckets[i]) {
            // One live component answers for its whole class, and later searches reuse the
            // verdict.
            if (matches[i] == Match::Unknown) matches[i] = test(entry.component.Get()) ? Match::Yes : Match::No;
            if (matches[i] == Match::No) break;
            if (inactive == Inactive::Include || entry.component->Object().IsActive()) found.push_back(entry);
        }
    }
    // The buckets mix up the order of serials, so `most` may cut only after this sort, which keeps
    // the lowest ones.
    std::ranges::sort(found, {}, &Entry::serial);

    std::vector<Component*> components;
    for (size_t i = 0; i < std::min(most, found.size()); ++i) components.push_back(found[i].component.Get());
    return components;
}

}  // namespace Engine
