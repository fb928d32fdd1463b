#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"
#include "game/camera/cam_shake_params.h"
#include "game/core/save_with_level.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnwick {

/// A door that swallows one gem and opens. It is saved with its level.
class GemDoor : public SaveWithLevel {
public:
    AnimatorRef animator;
    Ref<ParticleSystem> splashFX;
    CamShakeParams camShakeParams;

    bool triggered = false;

    static void Describe(Description<GemDoor>& self);

    void GetTriggered(Collider& gem);
    void Activate();
    std::string GetExtraData() override;
    void ProcessExtraData(const std::string& extra) override;
};

/// The trigger in which a gem door wants its gem.
class GemDoorDetector : public Component, public ContactListener {
public:
    Ref<GemDoor> gemDoor;

    static void Describe(Description<GemDoorDetector>& self);

private:
    void OnTriggerStay(Collider& other) override;
};

}  // namespace Tarnwick
