#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// A trigger that knows which players stand in it.
class PlayerNearby : public Component, public ContactListener {
public:
    SceneEvent onPlayerEnter;
    SceneEvent onPlayerExit;
    Event<Ref<PlayerBehaviour>> OnPlayerEntered;
    Event<Ref<PlayerBehaviour>> OnPlayerExited;

    std::vector<Ref<PlayerBehaviour>> nearbyPlayers;  ///< In the order in which they came.
    bool playerIsNearby = false;

    static void Describe(Description<PlayerNearby>& self);

    /// Forgets the players that no longer exist.
    void CheckPlayers();

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Leave(Ref<PlayerBehaviour> player);
};

}  // namespace Tarnwick
