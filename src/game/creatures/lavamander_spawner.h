#pragma once

#include "game/core/singleton.h"

namespace Tarnwick {

class Lavamander;

/// Sends a lavamander off from one of its children now and then, the way that child faces.
class LavamanderSpawner : public Singleton<LavamanderSpawner> {
public:
    Ref<Lavamander> lavamanderPrefab;
    float initialDelay = 3;
    float minSpawnTime = 20;
    float maxSpawnTime = 60;
    int numLavamanders = 0;
    int maxLavamanders = 20;
    LayerMask theseBlockSpawns;

    static void Describe(Description<LavamanderSpawner>& self);

    /// No more come, and those that are about leave.
    void StopAllLavamanders();
    void DestroyLavamander(Ref<Lavamander> lava);
    /// Only the first call for a lavamander counts.
    void CountOut(Lavamander& lava);
    bool IsSpawnPositionClear(Vec3 position, Vec3 forward) const;

private:
    void OnEnable() override;
    void OnDisable() override { StopSequences(); }

    Sequence KeepSpawning();
    void TrySpawn();
};

}  // namespace Tarnwick
