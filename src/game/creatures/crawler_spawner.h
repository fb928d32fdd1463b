#pragma once

#include "game/core/singleton.h"
#include "game/creatures/spawn_points.h"

namespace Engine {
class Light;
}

namespace Tarnwick {

class Crawler;

/// Brings crawlers into a level now and then, and tells them where the sun shines. Its children are its spawn points:
/// placed by hand beside pits, or else found by itself on open floor.
class CrawlerSpawner : public Singleton<CrawlerSpawner> {
public:
    Ref<Crawler> crawlerPrefab;
    CrawlerSpawnMode spawnMode = CrawlerSpawnMode::FromGround;
    float initialDelay = 3;
    float minSpawnTime = 20;
    float maxSpawnTime = 60;
    int numCrawlers = 0;
    int maxCrawlers = 20;
    int spawnAttemptBudget = 200;  ///< Unfit cells that it may draw in all its life before each point gets one try.
    LayerMask blockingLayers;      ///< What makes a cell unfit for a spawn point.
    LayerMask shadowCasterLayer;
    LayerMask theseBlockSpawns;

    static void Describe(Description<CrawlerSpawner>& self);

    bool InLight(Vec3 position) const;
    /// Towards the sun; straight down if there is none.
    Vec3 LightDirection() const;
    bool IsSpawnPositionClear(Vec3 position, Vec3 forward) const;
    void DestroyCrawlerBehaviour(Ref<Crawler> crawlerBehaviour);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { StopSequences(); }

    Sequence MakeSpawnPoints();
    std::optional<Vec3> FindShadyCell();
    Sequence KeepSpawning();
    bool TrySpawn();

    Ref<Light> mainDirectionalLight;
};

}  // namespace Tarnwick
