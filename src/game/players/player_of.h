#pragma once

#include "engine/physics/collider.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {

/// The player whose own solid body that collider is. What a player carries doesn't count.
inline Ref<PlayerBehaviour> PlayerOf(const Collider& collider) {
    return collider.IsTrigger() ? nullptr : collider.Get<PlayerBehaviour>();
}

}  // namespace Tarnwick
