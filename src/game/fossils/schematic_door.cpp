/*
 * Turns filled outlines into an opened door. An outline calls `CheckIfComplete` when its piece
 * snaps in; once all are filled, `DoUnlock` starts the unlocking through `MarkSchematicComplete`
 * and then submits the pieces. `Unlock` sets the save flag first and then paces path, camera and
 * elevator by the door's durations. At start and on level load `SetUp` reads that flag back and
 * puts an opened door straight into its end state, without the sequence. `opened` keeps the check
 * from unlocking twice.
 */
#include "game/fossils/schematic_door.h"

#include "engine/audio/sound.h"
#include "game/camera/camera_flight.h"
#include "game/core/global_save.h"
#include "game/fossils/authored_schematic.h"
#include "game/fossils/schematic_door_template.h"
#include "game/fossils/schematic_layout.h"
#include "game/fossils/schematic_path.h"
#include "game/fossils/skeleton_utility.h"
#include "game/items/elevator.h"
#include "game/players/player_freeze.h"

namespace Tarnwick {
namespace {

constexpr const char* kSoundComplete = "event:/SFX/Schematic_Complete";

}  // namespace

void SchematicDoor::Describe(Description<SchematicDoor>& self) {
    self.Field("schematic", &SchematicDoor::schematic);
    self.Field("schemPath", &SchematicDoor::schemPath);
    self.Field("cameraMoveCurve", &SchematicDoor::cameraMoveCurve);
    self.Field("freezePlayer", &SchematicDoor::freezePlayer);
    self.Field("movesCamera", &SchematicDoor::movesCamera);
    self.Field("unlockElevator", &SchematicDoor::unlockElevator);
    self.Field("unlockNextLevel", &SchematicDoor::unlockNextLevel);
    self.Field("showPath", &SchematicDoor::showPath);
    self.Field("unlockTarget", &SchematicDoor::unlockTarget);
    self.Field("durationStart", &SchematicDoor::durationStart);
    self.Field("durationShowSchemUnlock", &SchematicDoor::durationShowSchemUnlock);
    self.Field("delayShowPath", &SchematicDoor::delayShowPath);
    self.Field("durationCameraToElevator", &SchematicDoor::durationCameraToElevator);
    self.Field("delayUnlockElevator", &SchematicDoor::delayUnlockElevator);
    self.Field("durationCameraToPlayer", &SchematicDoor::durationCameraToPlayer);
    self.Field("onUnlockStart", &SchematicDoor::onUnlockStart);
    self.Field("onUnlockShow", &SchematicDoor::onUnlockShow);
    self.Field("onUnlockEnd", &SchematicDoor::onUnlockEnd);
    self.Field("wasUnlocked", &SchematicDoor::wasUnlocked);
    self.Operation("ShowName", &SchematicDoor::ShowName);
    self.Operation("SetObjectiveComplete", &SchematicDoor::SetObjectiveComplete);
    self.Operation("MarkSchematicComplete", &SchematicDoor::MarkSchematicComplete);
}

void SchematicDoor::OnEnable() {
    Listen(Loader::OnLevelLoad, &SchematicDoor::SetUp);
}

void SchematicDoor::SetUp() {
    // Both `OnStart` and the level-load event lead here, so this can run more than once and
    // gathers the outlines afresh.
    templates = Object().GetAllInChildren<SchematicDoorTemplate>();
    SetObjectiveComplete(IsComplete());
    if (!schematic) Log::Error(*this, "SchematicDoor doesn't have a schematic!");
}

bool SchematicDoor::IsComplete() const {
    // A level that is only being looked at has no save.
    return PlayerManager::Instance() && LiveSave().CheckItemFlag(GetUID());
}

int SchematicDoor::GetUID() const {
    // Moving a door within its level can change this number, and existing saves would then no
    // longer know it as opened.
    return ItemFlagId(Position());
}

void SchematicDoor::ShowName() {
    Log::Info("This gem door's unique name is {}", GetUID());
}

// Sets the state without saving, running the sequence or raising `OnSchematicCompleted`, so a
// MultiSchematicGoal doesn't react to a door that was opened on an earlier visit.
void SchematicDoor::SetObjectiveComplete(bool isComplete) {
    opened = isComplete;
    if (schemPath) schemPath->SetUnlock(isComplete && showPath);
    if (!isComplete) return;
    for (const auto& outline : Outlines()) outline->MarkComplete();
    wasUnlocked.Raise();
}

std::vector<Ref<SchematicDoorTemplate>> SchematicDoor::Outlines() const {
    // Filters a copy, which leaves `templates` untouched and lets callers loop over a list of
    // their own.
    std::vector<Ref<SchematicDoorTemplate>> existing = templates;
    EraseDead(existing);
    return existing;
}

bool SchematicDoor::AllTemplatesComplete() const {
    return std::ranges::all_of(Outlines(), [](auto outline) { return outline->IsTemplateComplete(); });
}

void SchematicDoor::CheckIfComplete() {
    // `AllTemplatesComplete` is true for a door without outlines, so the test for empty keeps such
    // a door from counting as solved.
    if (!opened && !Outlines().empty() && AllTemplatesComplete()) DoUnlock();
}

void SchematicDoor::DoUnlock() {
    opened = true;
    MarkSchematicComplete();
    SkeletonUtility::Pieces pieces;
    for (const auto& outline : Outlines()) {
        // One piece may be the closest to two outlines, but it is submitted only once.
        if (const auto piece = outline->GetClosestFossil()) AddUnique(pieces, piece);
        outline->MarkComplete();
    }
    if (const auto utility = SkeletonUtility::Instance()) utility->SubmitSkeletonSchematic(pieces);
}

void SchematicDoor::MarkSchematicComplete() {
    SkeletonUtility::FireSchematicCompleted();
    const Ref<Elevator> elevator = FindFirst<Elevator>();
    // The blocking platform is needed even if `unlockElevator` is off: without it this ends before
    // the next level, the save flag and the sequence.
    if (!elevator || !elevator->blockingPlatform) {
        return Log::Error(*this, "Schematic is complete, but missing a blockingPlatform reference");
    }
    if (unlockNextLevel) LiveSave().UnlockNextLevel();
    Run(Unlock(elevator));
    if (schematic) LiveSave().CompleteSchematic(schematic->name);
}

Sequence SchematicDoor::Unlock(Ref<Elevator> elevator) {
    opened = true;
    // Set before the first wait, so leaving in the middle of the sequence doesn't shut the door
    // again.
    LiveSave().SetItemFlag(GetUID());
    // Taken before the waits, as the elevator may be gone after them; it is tested again before it
    // is unlocked.
    const Vec3 sight = (unlockTarget ? unlockTarget : elevator->blockingPlatform)->Position();
    OnSchematicCompleted.Raise(this);
    std::optional<PlayerFreeze> freeze;
    // Held until the reset near the end. With the default durations that is 1 + 1 + 0.5 + 1 + 0.5
    // + 0.5 = 4.5 seconds, or 3 if the camera stays.
    if (freezePlayer) freeze.emplace(Object());
    co_await Seconds(durationStart);

    for (const auto& outline : Outlines()) outline->ShowFilled();
    co_await Seconds(durationShowSchemUnlock);

    Sound().PlayOneShot(kSoundComplete, Position());
    onUnlockStart.Raise();
    if (showPath && schemPath) schemPath->SetUnlock(true);
    co_await Seconds(delayShowPath);

    {
        // Gives the camera back when this block ends, before the pause for its return. It keeps
        // its own copy of `movesCamera`, so it needs nothing from the door by then.
        const Finally handBack([moved = movesCamera] {
            if (moved) HandCameraBack();
        });
        if (movesCamera) {
            auto flight = FlyCamera(sight, durationCameraToElevator, cameraMoveCurve);
            co_await flight;
        }
        onUnlockShow.Raise();
        if (unlockElevator && elevator) elevator->UnlockBlockingPlatform();
        co_await Seconds(delayUnlockElevator);
    }
    if (movesCamera) co_await Seconds(durationCameraToPlayer);

    freeze.reset();
    co_await FrameEnd();
    onUnlockEnd.Raise();
}

void SchematicDoor::CheckContent(std::vector<std::string>& faults) const {
    std::vector<PiecePlace> places;
    for (const auto& layout : Object().GetAllInChildren<SchematicLayout>()) {
        std::ranges::copy(layout->Places(), std::back_inserter(places));
    }
    for (const auto& outline : Object().GetAllInChildren<SchematicDoorTemplate>()) {
        // Only the yaw is passed on, since the check for overlaps treats outlines as lying flat.
        places.push_back({outline->desiredPiece, outline->Position(), outline->Object().Euler().y});
    }
    CheckPlaces(places, faults);

    // A template may leave the rest to the level.
    if (Object().IsTemplate()) return;
    if (places.empty()) faults.push_back("The door has no outline, so nothing can open it.");
    if (!schematic) faults.push_back("The door has no schematic.");
    if (Object().Parent()) faults.push_back("A door must be a root.");
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SchematicDoor>;
