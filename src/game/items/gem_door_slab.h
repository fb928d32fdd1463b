#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnwick {

class SchematicPath;

/// A socket in the floor. A gem laid on it opens, for good, whatever the scene has bound to `onUnlockShow`.
class GemDoorSlab : public Component, public ContactListener {
public:
    Ref<SceneObject> focusCameraOn;
    AnimatorRef myAnimator;
    Ref<Collider> myCollider;
    Ref<SchematicPath> schematicPath;
    Ref<ParticleSystem> gemDropFX;
    Curve cameraMoveCurve;
    // Seconds, in the order in which they pass.
    float unlockDelay = 2;
    float cameraToTime = 0.5f;
    float showDoorTime = 2;
    float cameraBackTime = 0.5f;
    SceneEvent onUnlockStart;
    SceneEvent onUnlockShow;  ///< When the camera arrives, and at the start of every later visit.
    SceneEvent onUnlockEnd;
    SceneEvent wasAlreadyUnlocked;

    static void Describe(Description<GemDoorSlab>& self);

    /// Its key among the save's item flags.
    int GetUID() const;
    void ShowName();
    void ActivateGemDoor();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void Complete();
    Sequence Unlock();
    Sequence ShowDoor();

    bool completed = false;
};

}  // namespace Tarnwick
