#pragma once

#include "engine/physics/contact_listener.h"
#include "game/camera/focus_source.h"

namespace Tarnwick {

/// A trigger that bends the camera from a player's entry until any player leaves it.
class FocusRegion : public FocusSource, public ContactListener {
private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnPlayerRemoved(Ref<PlayerBehaviour> player);

    std::vector<Ref<PlayerBehaviour>> myPlayers;
};

}  // namespace Tarnwick
