#pragma once

#include "game/fossils/skeleton_data.h"

namespace Tarnwick {

/// Lays a recorded skeleton out round itself, to be looked at only.
class SkeletonViewer : public Component {
public:
    static void Describe(Description<SkeletonViewer>& self);

    void BuildSkeleton(const SkeletonData& skeletonData);
};

}  // namespace Tarnwick
