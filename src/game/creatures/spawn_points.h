#pragma once

// A creature spawner's children are its spawn points.

#include "engine/scene/world.h"
#include "game/core/prelude.h"

namespace Tarnwick {

enum class CrawlerSpawnMode { FromGround, FromPits };

/// Puts each on the floor, in the middle of its cell.
inline void SnapSpawnPoints(const SceneObject& spawner) {
    for (const Ref<SceneObject>& point : spawner.Children()) {
        point->SetPosition({Round(point->Position().x), 0, Round(point->Position().z)});
    }
}

/// None if it has none.
inline Ref<SceneObject> PickSpawnPoint(const SceneObject& spawner) {
    return Random().Pick(spawner.Children());
}

}  // namespace Tarnwick
