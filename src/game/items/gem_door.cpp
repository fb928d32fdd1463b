/*
 * The detector hands a loose gem to its door, which opens with a shake and a splash and uses the
 * gem up. `triggered` is the state they share: it stops further gems and is what the save stores
 * as text.
 */
#include "game/items/gem_door.h"

#include "engine/effects/particle_system.h"
#include "game/camera/player_camera.h"
#include "game/items/gem_color.h"

namespace Tarnwick {
namespace {

constexpr float kGemSinkTime = 0.25f;
// These two words are written into saves, so changing them would leave doors in existing saves
// unrecognised.
constexpr const char* kLocked = "locked";
constexpr const char* kUnlocked = "unlocked";

}  // namespace

void GemDoor::Describe(Description<GemDoor>& self) {
    self.Base<SaveWithLevel>();
    self.Field("animator", &GemDoor::animator);
    self.Field("splashFX", &GemDoor::splashFX);
    self.Field("camShakeParams", &GemDoor::camShakeParams);
    self.Operation("Activate", &GemDoor::Activate);
}

void GemDoor::GetTriggered(Collider& gem) {
    // Opening comes first: it sets `triggered`, so the gem isn't taken again during the 0.25
    // seconds it still exists.
    Activate();
    gem.Object().Destroy(kGemSinkTime);
}

void GemDoor::Activate() {
    if (const auto camera = PlayerCamera::Instance()) camera->ShakeCamera(Position(), camShakeParams);
    if (splashFX) splashFX->Play();
    triggered = true;
    animator.SetBool("locked", false);
}

std::string GemDoor::GetExtraData() {
    return triggered ? kUnlocked : kLocked;
}

// Restores the state without shake or splash. Text other than the two words changes nothing.
void GemDoor::ProcessExtraData(const std::string& extra) {
    if (extra == kLocked) {
        triggered = false;
        animator.SetBool("locked", true);
    } else if (extra == kUnlocked) {
        triggered = true;
        animator.SetTrigger("unlock");
    }
}

void GemDoorDetector::Describe(Description<GemDoorDetector>& self) {
    self.Field("gemDoor", &GemDoorDetector::gemDoor);
}

// Checked on every stay, not just on entry, so a gem carried in counts once it is let go.
void GemDoorDetector::OnTriggerStay(Collider& other) {
    if (!gemDoor->triggered && IsLooseGem(other)) gemDoor->GetTriggered(other);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::GemDoor>;
template class Registered<Tarnwick::GemDoorDetector>;
