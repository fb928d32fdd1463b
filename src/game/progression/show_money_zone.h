#pragma once

#include "game/core/player_nearby.h"

namespace Tarnwick {

/// Keeps the coin counter on screen while a player stands in its trigger.
class ShowMoneyZone : public PlayerNearby {
public:
    static void Describe(Description<ShowMoneyZone>& self) { self.Base<PlayerNearby>(); }

private:
    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace Tarnwick
