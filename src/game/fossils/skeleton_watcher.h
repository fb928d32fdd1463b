#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Raises scene events when a skeleton is handed in or consumed by a door, until it is first disabled.
class SkeletonWatcher : public Component {
public:
    SceneEvent onAnySkeletonCompleted;
    SceneEvent onCashSkeletonCompleted;
    SceneEvent onSchematicSkeletonCompleted;

    static void Describe(Description<SkeletonWatcher>& self);

    void FinishedSkeleton(const std::string& submitType);

private:
    void OnStart() override;
};

}  // namespace Tarnwick
