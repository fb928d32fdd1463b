/*
 * Takes a loose gem, records the opening in the save and then plays a show: players are frozen,
 * the camera flies to the door and back, and scene events are raised along the way. `completed`
 * lets this happen once per visit. On later visits `OnStart` finds the saved flag and goes
 * straight to the opened state.
 */
#include "game/items/gem_door_slab.h"

#include "engine/audio/sound.h"
#include "engine/effects/particle_system.h"
#include "game/camera/camera_flight.h"
#include "game/core/global_save.h"
#include "game/fossils/schematic_path.h"
#include "game/items/gem_color.h"
#include "game/players/player_freeze.h"

namespace Tarnwick {

void GemDoorSlab::Describe(Description<GemDoorSlab>& self) {
    self.Field("focusCameraOn", &GemDoorSlab::focusCameraOn);
    self.Field("myAnimator", &GemDoorSlab::myAnimator);
    self.Field("myCollider", &GemDoorSlab::myCollider);
    self.Field("schematicPath", &GemDoorSlab::schematicPath);
    self.Field("gemDropFX", &GemDoorSlab::gemDropFX);
    self.Field("cameraMoveCurve", &GemDoorSlab::cameraMoveCurve);
    self.Field("unlockDelay", &GemDoorSlab::unlockDelay);
    self.Field("cameraToTime", &GemDoorSlab::cameraToTime);
    self.Field("showDoorTime", &GemDoorSlab::showDoorTime);
    self.Field("cameraBackTime", &GemDoorSlab::cameraBackTime);
    self.Field("onUnlockStart", &GemDoorSlab::onUnlockStart);
    self.Field("onUnlockShow", &GemDoorSlab::onUnlockShow);
    self.Field("onUnlockEnd", &GemDoorSlab::onUnlockEnd);
    self.Field("wasAlreadyUnlocked", &GemDoorSlab::wasAlreadyUnlocked);
    self.Operation("ActivateGemDoor", &GemDoorSlab::ActivateGemDoor);
    self.Operation("ShowName", &GemDoorSlab::ShowName);
}

int GemDoorSlab::GetUID() const {
    // The key comes from the position alone, so a slab that is moved in the scene may no longer
    // find the flag it saved.
    return ItemFlagId(Position());
}

void GemDoorSlab::ShowName() {
    Log::Info(*this, "This gem door's unique name is {}", GetUID());
}

void GemDoorSlab::OnStart() {
    if (completed || !PlayerManager::Instance() || !LiveSave().CheckItemFlag(GetUID())) return;
    // Marked first, so that no gem can start the show again.
    Complete();
    onUnlockShow.Raise();
    schematicPath->Object().Destroy();
    wasAlreadyUnlocked.Raise();
    myAnimator.SetTrigger("activateNow");
}

void GemDoorSlab::OnTriggerEnter(Collider& other) {
    if (completed || !IsLooseGem(other)) return;
    // The effect is placed while the gem's position is still at hand; `ActivateGemDoor` plays it
    // afterwards.
    if (gemDropFX) gemDropFX->Object().SetPosition(other.Position());
    other.Object().Destroy();
    ActivateGemDoor();
}

void GemDoorSlab::ActivateGemDoor() {
    // Needed here as well, since the scene can call this without a gem.
    if (completed) return;
    Complete();
    // The gem is gone already, so leaving in the middle of the show must not undo the opening.
    LiveSave().SetItemFlag(GetUID());
    Run(Unlock());
    if (gemDropFX) gemDropFX->Play();
}

void GemDoorSlab::Complete() {
    completed = true;
    if (myCollider) myCollider->Remove();
}

Sequence GemDoorSlab::Unlock() {
    myAnimator.SetBool("activated", true);
    {
        // The freeze lasts to the end of this block, so players can move again before
        // `onUnlockEnd` is raised. With the default times that is about 2 + 0.5 + 2 + 0.5 = 5
        // seconds.
        const PlayerFreeze freeze(Object());
        onUnlockStart.Raise();
        Sound().PlayOneShot("event:/SFX/Schematic_Complete", Position());
        schematicPath->SetUnlock(true);
        co_await Seconds(unlockDelay);
        co_await ShowDoor();
        // `ShowDoor` has handed the camera back by now; this wait keeps players still while it
        // returns.
        co_await Seconds(cameraBackTime);
    }
    onUnlockEnd.Raise();
}

Sequence GemDoorSlab::ShowDoor() {
    // Tied to the scope, so the camera is handed back even if the sequence is destroyed midway.
    const Finally handBack(HandCameraBack);
    auto flight = FlyCamera(focusCameraOn->Position(), cameraToTime, cameraMoveCurve);
    co_await flight;
    onUnlockShow.Raise();
    // With the default of 2, the path vanishes one second after the door is shown, and the camera
    // stays one second more.
    co_await Seconds(showDoorTime / 2);
    schematicPath->Hide();
    Sound().PlayOneShot("event:/SFX/Schematic_ElevatorClear", Position());
    co_await Seconds(showDoorTime / 2);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::GemDoorSlab>;
