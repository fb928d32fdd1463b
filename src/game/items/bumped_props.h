#pragma once

#include "engine/audio/sound_path.h"
#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// Bends its children away from whatever passes through its trigger.
class GrassBehaviour : public Component, public ContactListener {
public:
    float recoverSpeed = 1;
    float strength = 1;

    static void Describe(Description<GrassBehaviour>& self);

private:
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& /*other*/) override { inTrigger = false; }
    void Bend(SceneObject& blade, Quat goal) const;

    bool inTrigger = false;
};

/// Tilts towards whatever bumps it. It logs an error wherever it is used; `TouchAnimate` does the job with a clip.
class PropWiggle : public Component, public ContactListener {
public:
    float animationDuration = 1;
    Curve animationCurve;

    static void Describe(Description<PropWiggle>& self);

private:
    void OnStart() override;
    void OnContactBegin(const Contact& contact) override { Run(Wiggle(LookRotation(contact.point - Position()))); }
    Sequence Wiggle(Quat towards);
};

/// Sounds when it lands on something.
class SoundOnCollide : public Component, public ContactListener {
public:
    SoundPath collideSound;

    static void Describe(Description<SoundOnCollide>& self);

private:
    void OnContactBegin(const Contact& contact) override;
};

}  // namespace Tarnwick
