/*
 * Keeps a level stocked with crawlers by trying its child objects as spawn points, one at a time,
 * for as long as it is enabled. Depending on the mode, those children are either snapped into
 * place or thrown away and replaced by shady, unobstructed cells of the level grid. Both ways end
 * in the same endless loop, which holds the number of crawlers below a limit. The sunlight test
 * used for choosing cells and for spawning also serves the crawlers, through the singleton.
 */
#include "game/creatures/crawler_spawner.h"

#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/scene/instantiate.h"
#include "game/creatures/crawler.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"

namespace Tarnwick {
namespace {

constexpr int kGroundSpawnPoints = 10;
constexpr float kRetryTime = 0.5f;
constexpr float kSpawnRadius = 0.33f;
constexpr float kCellProbeRadius = 0.3f;
constexpr float kBeyondAnyLevel = 1000;

}  // namespace

void CrawlerSpawner::Describe(Description<CrawlerSpawner>& self) {
    self.Field("crawlerPrefab", &CrawlerSpawner::crawlerPrefab);
    self.Field("spawnMode", &CrawlerSpawner::spawnMode);
    self.Field("initialDelay", &CrawlerSpawner::initialDelay);
    self.Field("minSpawnTime", &CrawlerSpawner::minSpawnTime);
    self.Field("maxSpawnTime", &CrawlerSpawner::maxSpawnTime);
    self.Field("maxCrawlers", &CrawlerSpawner::maxCrawlers);
    self.Field("spawnAttemptBudget", &CrawlerSpawner::spawnAttemptBudget);
    self.Field("blockingLayers", &CrawlerSpawner::blockingLayers);
    self.Field("shadowCasterLayer", &CrawlerSpawner::shadowCasterLayer);
    self.Field("theseBlockSpawns", &CrawlerSpawner::theseBlockSpawns);
}

void CrawlerSpawner::OnEnable() {
    if (spawnMode == CrawlerSpawnMode::FromGround) {
        for (const Ref<SceneObject>& point : Object().Children()) point->Destroy();
        Run(MakeSpawnPoints());
    } else if (spawnMode == CrawlerSpawnMode::FromPits) {
        SnapSpawnPoints(Object());
        Run(KeepSpawning());
    }
}

void CrawlerSpawner::OnStart() {
    for (const Ref<Light>& light : FindAll<Light>()) {
        if (light->type != Light::Type::Directional) continue;
        // The strongest directional light is taken as the sun; between equals the first found
        // stays.
        if (!mainDirectionalLight || light->intensity > mainDirectionalLight->intensity) mainDirectionalLight = light;
    }
    if (!mainDirectionalLight) Log::Info("No Directional Light Found.");
}

Vec3 CrawlerSpawner::LightDirection() const {
    return mainDirectionalLight ? -mainDirectionalLight->Object().Forward() : -kUp;
}

bool CrawlerSpawner::InLight(Vec3 position) const {
    const Vec3 toSun = LightDirection();
    // Straight down is LightDirection's sign for no sun, and then no place is lit. Otherwise a
    // place is lit if no shadow caster lies on the ray towards the sun.
    return toSun != -kUp && !Physics().Raycast(position, toSun, kBeyondAnyLevel, shadowCasterLayer);
}

bool CrawlerSpawner::IsSpawnPositionClear(Vec3 position, Vec3 /*forward*/) const {
    // Raised by its own radius, the sphere rests on the spawn point instead of sinking half into
    // the floor.
    return Physics().OverlapSphere(position + kUp * kSpawnRadius, kSpawnRadius, theseBlockSpawns).empty();
}

void CrawlerSpawner::DestroyCrawlerBehaviour(Ref<Crawler> crawlerBehaviour) {
    // The count drops even for an empty reference, so each crawler must be reported once.
    --numCrawlers;
    if (crawlerBehaviour) crawlerBehaviour->Object().Destroy();
}

Sequence CrawlerSpawner::MakeSpawnPoints() {
    // The grid gets two frames to appear, and a third if it is still absent.
    co_await FrameEnd();
    co_await FrameEnd();
    if (!LevelGrid::Instance()) {
        Log::Warning(*this, "No LevelGrid :( ");
        co_await FrameEnd();
    }
    // Picking a cell needs a list that isn't empty. Without one the sequence ends here, and
    // nothing spawns until the spawner is enabled again.
    if (!LevelGrid::Instance() || LevelGrid::Instance()->walkableTiles.empty()) co_return;

    for (int number = 1; number <= kGroundSpawnPoints; ++number) {
        const std::optional<Vec3> cell = FindShadyCell();
        if (cell) SceneObject::Create(fmt::format("Spawn Point {}", number), &Object())->SetPosition(*cell);
    }
    co_await KeepSpawning();
}

// All points share one budget, and just unfit cells use it up. With 2 left, a first unfit cell
// leaves 1 and allows another draw, while a second leaves 0 and gives up on this point.
std::optional<Vec3> CrawlerSpawner::FindShadyCell() {
    const QueryFilter obstacles{blockingLayers, Triggers::Ignore};
    do {
        const Vec3 cell = Random().Pick(LevelGrid::Instance()->walkableTiles)->Position();
        // At height 0.33 with radius 0.3, the probe's lowest point is at 0.03, clear of a floor at
        // zero.
        if (!InLight(cell) && Physics().OverlapSphere(WithY(cell, kSpawnRadius), kCellProbeRadius, obstacles).empty()) {
            return cell;
        }
    } while (--spawnAttemptBudget > 0);
    return std::nullopt;
}

Sequence CrawlerSpawner::KeepSpawning() {
    co_await Seconds(initialDelay);
    // Counted after the delay, so that crawlers already in the level use up places too.
    numCrawlers = static_cast<int>(FindAll<Crawler>().size());
    while (true) {
        // A failed try, a full level included, is repeated after half a second, so a freed place
        // is soon filled again.
        const float wait = TrySpawn() ? Random().Range(minSpawnTime, maxSpawnTime) : kRetryTime;
        co_await Seconds(wait);
    }
}

bool CrawlerSpawner::TrySpawn() {
    if (numCrawlers >= maxCrawlers) return false;
    const Ref<SceneObject> point = PickSpawnPoint(Object());
    if (!point) return false;
    const Vec3 position = point->Position();
    // The light is tested again at this moment, because shadow casters may have gone since a point
    // was chosen, and points beside pits were not tested at all.
    if (!IsSpawnPositionClear(position, point->Forward()) || InLight(position)) return false;

    Instantiate(crawlerPrefab, {position, point->Rotation()})->Initialize(position, point->Rotation(), spawnMode);
    ++numCrawlers;
    return true;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CrawlerSpawner>;
