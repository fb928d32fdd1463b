#pragma once

#include "engine/audio/sound_path.h"
#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// Raises scene events when something with a certain tag enters or leaves its trigger.
class EventTriggerTrigger : public Component, public ContactListener {
public:
    SceneEvent onTriggerEnter;
    SceneEvent onTriggerExit;
    bool fireOnce = true;  ///< Once in all, so the first entry silences the exits too.
    std::string collisionTag = "Player";

    static void Describe(Description<EventTriggerTrigger>& self);

private:
    void OnTriggerEnter(Collider& other) override { Fire(onTriggerEnter, other); }
    void OnTriggerExit(Collider& other) override { Fire(onTriggerExit, other); }
    void Fire(const SceneEvent& event, const Collider& other);

    bool hasFired = false;
};

/// Makes a player who enters its trigger let go of what they hold.
class DropTrigger : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Splashes when a loose thing falls into its trigger.
class LavaPit : public Component, public ContactListener {
public:
    SoundPath audioLavaSplash = "event:/SFX/Lava_Splash";

    static void Describe(Description<LavaPit>& self);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Tarnwick
