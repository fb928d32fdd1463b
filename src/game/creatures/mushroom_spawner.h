#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class MushroomCreature;

/// Seeds a mushroom now and then, on the floor or on dirt, away from the elevator. Without an elevator it rests.
class MushroomSpawner : public Component {
public:
    float minDistanceFromStart = 5;
    float spawnDelayMin = 5;
    float spawnDelayMax = 30;
    LayerMask dontSpawnOverlappingThese;
    bool announce = false;
    int maxTries = 25;

    static void Describe(Description<MushroomSpawner>& self);

    Ref<MushroomCreature> SpawnMushroom() const;
    /// Zero if it finds no place.
    Vec3 FindSpawnPosition() const;
    bool IsAcceptableSpawnCoord(Vec2 tileCoord) const;

private:
    void OnStart() override { Run(KeepSeeding()); }
    Sequence KeepSeeding();

    Vec3 levelStartPosition;
};

}  // namespace Tarnwick
