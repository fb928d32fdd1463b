/*
 * Relays SkeletonUtility::OnSkeletonFinished to scene events: one for any skeleton, and a second
 * one chosen by how it was submitted.
 */
#include "game/fossils/skeleton_watcher.h"

#include "game/fossils/skeleton_utility.h"

namespace Tarnwick {

void SkeletonWatcher::Describe(Description<SkeletonWatcher>& self) {
    self.Field("onAnySkeletonCompleted", &SkeletonWatcher::onAnySkeletonCompleted);
    self.Field("onCashSkeletonCompleted", &SkeletonWatcher::onCashSkeletonCompleted);
    self.Field("onSchematicSkeletonCompleted", &SkeletonWatcher::onSchematicSkeletonCompleted);
}

void SkeletonWatcher::OnStart() {
    Listen(SkeletonUtility::OnSkeletonFinished, &SkeletonWatcher::FinishedSkeleton);
}

// The general event comes first. A submitType other than exactly "cash" or "schematic" raises that
// one alone.
void SkeletonWatcher::FinishedSkeleton(const std::string& submitType) {
    onAnySkeletonCompleted.Raise();
    if (submitType == "cash") onCashSkeletonCompleted.Raise();
    if (submitType == "schematic") onSchematicSkeletonCompleted.Raise();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SkeletonWatcher>;
