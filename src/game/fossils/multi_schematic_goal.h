#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class SchematicDoor;

/// A level's goal that is reached when the last of several doors opens. Those doors should leave the next level and
/// the elevator to it.
class MultiSchematicGoal : public Component {
public:
    bool useAllDoors = false;  ///< Instead of the list.
    std::vector<Ref<SchematicDoor>> schematicDoors;
    bool unlockNextLevel = true;
    bool showProgressionSequence = true;
    bool unlockElevator = true;

    SceneEvent onOneDoorOpened;  ///< While others are still shut.
    SceneEvent onAllDoorsOpened;
    SceneEvent onUnlockStart;
    SceneEvent onUnlockShow;
    SceneEvent onUnlockEnd;

    static void Describe(Description<MultiSchematicGoal>& self);

private:
    void OnStart() override;

    void SchematicDoorUnlocked(Ref<SchematicDoor> door);
    /// Runs beside that door's own sequence, and by its timings.
    Sequence ShowProgression(Ref<SchematicDoor> lastUnlockedDoor);
};

}  // namespace Tarnwick
