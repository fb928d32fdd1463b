/*
 * Waits for a set of doors to open and then grants the level's reward. Each door reports through
 * `OnSchematicCompleted`; while one is still shut only `onOneDoorOpened` is raised, and the last
 * one unlocks the next level and starts `ShowProgression`, which borrows that door's durations.
 */
#include "game/fossils/multi_schematic_goal.h"

#include "game/core/global_save.h"
#include "game/fossils/schematic_door.h"
#include "game/items/elevator.h"

namespace Tarnwick {

void MultiSchematicGoal::Describe(Description<MultiSchematicGoal>& self) {
    self.Field("useAllDoors", &MultiSchematicGoal::useAllDoors);
    self.Field("schematicDoors", &MultiSchematicGoal::schematicDoors);
    self.Field("unlockNextLevel", &MultiSchematicGoal::unlockNextLevel);
    self.Field("showProgressionSequence", &MultiSchematicGoal::showProgressionSequence);
    self.Field("unlockElevator", &MultiSchematicGoal::unlockElevator);
    self.Field("onOneDoorOpened", &MultiSchematicGoal::onOneDoorOpened);
    self.Field("onAllDoorsOpened", &MultiSchematicGoal::onAllDoorsOpened);
    self.Field("onUnlockStart", &MultiSchematicGoal::onUnlockStart);
    self.Field("onUnlockShow", &MultiSchematicGoal::onUnlockShow);
    self.Field("onUnlockEnd", &MultiSchematicGoal::onUnlockEnd);
}

void MultiSchematicGoal::OnStart() {
    // Replaces whatever the list held.
    if (useAllDoors) schematicDoors = FindAll<SchematicDoor>();
    for (const auto& door : schematicDoors) {
        if (door) door->OnSchematicCompleted.Subscribe(this, &MultiSchematicGoal::SchematicDoorUnlocked);
    }
}

void MultiSchematicGoal::SchematicDoorUnlocked(Ref<SchematicDoor> door) {
    // A door sets `opened` before it raises its event, so the one reporting here already counts as
    // open. Empty entries in the list don't hold the goal back.
    if (std::ranges::any_of(schematicDoors, [](auto each) { return each && !each->opened; }))
        return onOneDoorOpened.Raise();
    onAllDoorsOpened.Raise();
    if (unlockNextLevel) LiveSave().UnlockNextLevel();
    if (showProgressionSequence) Run(ShowProgression(door));
}

Sequence MultiSchematicGoal::ShowProgression(Ref<SchematicDoor> lastUnlockedDoor) {
    // The door is read only up to the first wait, so the rest of the sequence doesn't need it.
    // With the door's default timings this is 0.5 + 1 = 1.5 seconds, and `untilEnd` is 0.5 + 0.5 =
    // 1 second.
    const float untilShow = lastUnlockedDoor->delayShowPath + lastUnlockedDoor->durationCameraToElevator;
    const float untilEnd = lastUnlockedDoor->delayUnlockElevator + lastUnlockedDoor->durationCameraToPlayer;
    co_await Seconds(lastUnlockedDoor->durationShowSchemUnlock);

    onUnlockStart.Raise();
    co_await Seconds(untilShow);

    onUnlockShow.Raise();
    if (const auto elevator = FindFirst<Elevator>(); elevator && unlockElevator) elevator->UnlockBlockingPlatform();
    co_await Seconds(untilEnd);
    co_await FrameEnd();
    onUnlockEnd.Raise();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::MultiSchematicGoal>;
