#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// A mote that drifts to the nearest player and vanishes on touching one, which credits the team its reward in coins.
class XpOrb : public Component, public ContactListener {
public:
    float followSpeed = 1;
    int rewardAmount = 0;

    static void Describe(Description<XpOrb>& self);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnContactBegin(const Contact& contact) override;

    std::vector<Ref<PlayerBehaviour>> nearbyPlayers;
    float followRange = 0;
};

}  // namespace Tarnwick
