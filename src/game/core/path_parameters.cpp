/*
 * Describes the path settings field by field and registers them as a type. Each name is a string
 * of its own beside the member pointer, so a new or renamed member has to be entered here by hand.
 */
#include "game/core/path_parameters.h"

namespace Tarnwick {

void PathParameters::Describe(Description<PathParameters>& self) {
    self.Field("editorLevelResourceDirShort", &PathParameters::editorLevelResourceDirShort);
    self.Field("skeletonDir", &PathParameters::skeletonDir);
    self.Field("skeletonSnapshotFilePrefix", &PathParameters::skeletonSnapshotFilePrefix);
    self.Field("playerSaveDir", &PathParameters::playerSaveDir);
    self.Field("globalSaveDir", &PathParameters::globalSaveDir);
    self.Field("globalSaveFile", &PathParameters::globalSaveFile);
    self.Field("levelSaveDir", &PathParameters::levelSaveDir);
    self.Field("elevatorFile", &PathParameters::elevatorFile);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PathParameters>;
