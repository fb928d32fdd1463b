/*
 * Looks through the active spawn points on each call and returns an empty Ref when none has the
 * player's number.
 */
#include "game/players/spawn_point.h"

namespace Tarnwick {

void SpawnPoint::Describe(Description<SpawnPoint>& self) {
    self.Field("playerID", &SpawnPoint::playerID);
}

Ref<SpawnPoint> SpawnPoint::Of(int playerID) {
    for (const Ref<SpawnPoint>& point : FindAll<SpawnPoint>()) {
        if (point->playerID == playerID) return point;
    }
    return {};
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SpawnPoint>;
