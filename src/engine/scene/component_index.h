#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// The living components class by class, so that a search never walks the scenes.
class ComponentIndex {
public:
    void Add(Component& component, uint64_t serial);
    std::vector<Component*> Search(const std::type_info& wanted, Detail::ComponentTest test, Inactive inactive,
                                   size_t most);

private:
    struct Entry {
        Ref<Component> component;
        uint64_t serial;
    };
    using Bucket = std::vector<Entry>;
    enum class Match : char { Unknown, Yes, No };

    static void DropDead(Bucket& bucket);

    std::vector<Bucket> buckets;
    std::unordered_map<const ClassInfo*, size_t> bucketOfClass;
    std::unordered_map<std::type_index, std::vector<Match>> matchesOfWanted;
};

}  // namespace Engine
