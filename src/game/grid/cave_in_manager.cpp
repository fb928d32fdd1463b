/*
 * Schedules a level's cave-ins and drops their tiles. A request enters through StartCaveIn, which
 * runs it as an ExecuteCaveIn coroutine or queues it. The coroutine goes through its zone cell by
 * cell with DropTile, which may set off other zones, and at its end tries the queue again.
 * caveInsCurrent counts the slots taken, activeCaveIns holds those still dropping, and
 * activeCaveInDrops the pieces on their way down. Supports are asked before a warning and before
 * each tile, and the cave-ins share one ambience sound.
 */
#include "game/grid/cave_in_manager.h"

#include "engine/audio/sound.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "game/camera/player_camera.h"
#include "game/core/loader.h"
#include "game/grid/cave_in_drop.h"
#include "game/grid/cave_in_parameters.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kFinalLevel = "29Final";
constexpr TileName kSoftToHard[] = {TileName::Ground, TileName::Soft, TileName::Hard, TileName::Rock};
const std::string kAmbienceLevel = "CaveInStart";

void SetRumble(float intensity) {
    if (const auto players = PlayerManager::Instance()) players->SetSustainedRumble(intensity);
}

}  // namespace

void TileCaveInPair::Describe(Description<TileCaveInPair>& self) {
    self.Field("tileName", &TileCaveInPair::tileName);
    self.Field("dropObject", &TileCaveInPair::dropObject);
}

void CaveInManager::Describe(Description<CaveInManager>& self) {
    self.Field("caveInParameters", &CaveInManager::caveInParameters);
    self.Field("warningPrefab", &CaveInManager::warningPrefab);
    self.Field("warningCrack", &CaveInManager::warningCrack);
    self.Field("tileCaveInDropPairs", &CaveInManager::tileCaveInDropPairs);
    self.Field("audioCaveInStart", &CaveInManager::audioCaveInStart);
    self.Field("audioCaveInWarn", &CaveInManager::audioCaveInWarn);
    self.Field("audioCaveInHit", &CaveInManager::audioCaveInHit);
    self.Field("audioSupportCavein", &CaveInManager::audioSupportCavein);
    self.Field("supportProtectSounds", &CaveInManager::supportProtectSounds);
    self.Field("tellMeAboutYourself", &CaveInManager::tellMeAboutYourself);
    self.Field("numCaveInThreshold", &CaveInManager::numCaveInThreshold);
    self.Field("percentTileThreshold", &CaveInManager::percentTileThreshold);
    self.Field("superCaveInStopDistance", &CaveInManager::superCaveInStopDistance);
    self.Field("caveInTypes", &CaveInManager::caveInTypes);
    self.Operation("StartSuper", &CaveInManager::StartSuper);
    self.Operation("ShowTilePercentage", &CaveInManager::ShowTilePercentage);
}

int CaveInManager::GetNormalizedHardness(TileName kind) {
    // The index in kSoftToHard is the hardness, from 0 for Ground to 3 for Rock. A kind that isn't
    // listed gets 4, so no listed kind counts as harder and none falls on it.
    return static_cast<int>(std::ranges::find(kSoftToHard, kind) - kSoftToHard);
}

void CaveInManager::OnEnable() {
    if (const auto grid = LevelGrid::Instance()) {
        Listen(grid->OnGridReady, &CaveInManager::HandleOnGridReady);
        Listen(grid->OnTileDestroyed, &CaveInManager::OnTileDestroyed);
    }
    Listen(Loader::OnLevelUnload, &CaveInManager::HandleLevelUnload);
    Listen(Loader::OnLevelLoad, &CaveInManager::HandleSupportReset);
    // Created on each enable, as OnDisable releases it.
    ambience = Sound().Create(audioCaveInStart);
    isFinalLevel = Scenes().Active()->Name() == kFinalLevel;
}

void CaveInManager::HandleLevelUnload() {
    if (const auto camera = PlayerCamera::Instance()) camera->SetLoopingCameraShake(false);
    // A cave-in stopped here doesn't reach its own SetRumble(0), so the rumble has to be ended
    // below.
    StopSequences();
    SetRumble(0);
}

void CaveInManager::ShowCaveInWarning(Vec2 cell) {
    if (ProtectedBySupport(cell)) return;
    const Vec3 floor = LevelGrid::Instance()->GridCoordToWorldPosition(cell);
    const Vec3 roof = floor + kUp * caveInParameters->warningDustHeight;
    if (warningCrack) Instantiate(warningCrack, {floor, Quat()});
    Sound().PlayOneShot(audioCaveInWarn, roof);
    if (const auto camera = PlayerCamera::Instance()) camera->ShakeCamera(roof, caveInParameters->shakeCaveInWarning);
    warningPrefab->Object().SetPosition(roof);
    warningPrefab->Play();
}

void CaveInManager::StartCaveIn(CaveIn caveIn) {
    // With caveInsMax at 2, a third request waits in the queue until a slot is free.
    if (caveInsCurrent < caveInParameters->caveInsMax) {
        Run(ExecuteCaveIn(caveIn));
    } else if (!IsAlreadyQueued(caveIn)) {
        queuedCaveIns.push_back(caveIn);
    }
}

void CaveInManager::TryPlayQueuedCaveIns() {
    // The front stays queued until ExecuteCaveIn takes it out. If the slots are still full,
    // StartCaveIn finds it in the queue and adds no second copy.
    if (!queuedCaveIns.empty()) StartCaveIn(queuedCaveIns.front());
}

Sequence CaveInManager::ExecuteCaveIn(CaveIn caveIn) {
    const Ref<CaveInZone> zone = caveIn.sourceZone;
    if (superCaveInActive || zone->isCavingInRightNow) co_return;
    EraseFirst(queuedCaveIns, caveIn);
    const float strength = GetCaveInStrength(zone->zone);
    // Supports leave nothing to fall, so this one takes no slot and lets the next in line try.
    if (strength <= 0) {
        TryPlayQueuedCaveIns();
        co_return;
    }
    // With a threshold of 3, the third cave-in sets off the super one and still goes on itself.
    // The counter doesn't move while the threshold is 0 or less.
    if (numCaveInThreshold > 0 && ++numCaveInTracker >= numCaveInThreshold) StartSuper();

    caveIn.number = ++caveInsStarted;
    activeCaveIns.push_back(caveIn);
    zone->isCavingInRightNow = true;
    ++caveInsCurrent;
    StartRumbling(zone->Position(), strength);
    co_await Seconds(caveInParameters->caveInDelayStart);

    // Once a support has stopped this cave-in, the next one may sort or measure the zone while this still drops.
    const std::vector<Vec2> cells = zone->zone;
    std::vector<TileName> kinds = zone->tileTypes;
    if (kinds.empty()) kinds.push_back(TileName::Soft);
    for (const Vec2& cell : cells) {
        DropTile(Random().Pick(kinds), cell, zone);
        co_await Seconds(caveInParameters->timeBetweenDrops);
    }
    // The rumble ends with the last tile, but the slot stays taken through the pause, which spaces
    // queued cave-ins apart.
    SetRumble(0);
    EraseFirst(activeCaveIns, caveIn);
    co_await Seconds(caveInParameters->pauseAfterCaveIn);

    // The slot is given back here and not in StopCaveIn, because this coroutine runs on after a
    // support has stopped its cave-in.
    --caveInsCurrent;
    FadeAmbience();
    zone->isCavingInRightNow = false;
    zone->RefreshZone();
    TryPlayQueuedCaveIns();
}

void CaveInManager::StopCaveIn(CaveIn caveIn) {
    const Ref<CaveInZone> zone = caveIn.sourceZone;
    if (!Contains(activeCaveIns, caveIn) || !zone->isCavingInRightNow) return;
    // Goes through a copy, since StopDrop erases the drop from activeCaveInDrops.
    for (const Ref<CaveInDrop>& drop : std::vector(activeCaveInDrops)) {
        if (drop && Contains(zone->zone, drop->Cell())) drop->StopDrop();
    }
    EraseFirst(activeCaveIns, caveIn);
    zone->isCavingInRightNow = false;
    FadeAmbience();
    TryPlayQueuedCaveIns();
}

void CaveInManager::StartRumbling(Vec3 position, float strength) {
    if (const auto camera = PlayerCamera::Instance()) {
        // A copy, so that scaling leaves the shared parameters as they are: intensity 0.8 at
        // strength 0.5 shakes and rumbles at 0.4. Without a camera there is no rumble either.
        CamShakeParams shake = caveInParameters->shakeCaveInStart;
        shake.intensity *= strength;
        camera->ShakeCamera(position, shake);
        SetRumble(shake.intensity);
    }
    ambience.SetPosition(position);
    ambience.Start();
    ambience.SetParameter(kAmbienceLevel, 1);
}

void CaveInManager::FadeAmbience() {
    ambience.SetParameter(kAmbienceLevel, 0);
    ambience.Stop();
}

void CaveInManager::DropTile(TileName kind, Vec2 cell, Ref<CaveInZone> origin) {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    const Vec3 position = grid->GridCoordToWorldPosition(cell);
    if (ProtectedBySupport(cell)) {
        if (supportProtectSounds) Sound().PlayOneShot(audioSupportCavein, position);
        return;
    }
    const Ref<TileBasic> below = grid->GetTileAt(position);
    // Hard (2) falls on Soft (1), but Soft on Soft is refused, as is a cell without a tile.
    if (BlockedByGiantFossil(position) || !below || !IsHarderThan(kind, below->Kind())) return;
    if (!below->myTileSet->breakable && !below->myTileSet->walkable) return;

    const auto pair = std::ranges::find(tileCaveInDropPairs, kind, &TileCaveInPair::tileName);
    // A kind with no drop object of its own doesn't fall.
    if (pair == tileCaveInDropPairs.end()) return;
    activeCaveInDrops.push_back(Instantiate(pair->dropObject, {position, Quat()}));
    // The super cave-in passes no origin, so its tiles don't chain.
    if (origin) SearchForCaveInChains(cell, origin);
}

void CaveInManager::SearchForCaveInChains(Vec2 cell, Ref<CaveInZone> origin) {
    for (const Ref<CaveInZone>& zone : caveInZones) {
        if (zone && zone != origin) zone->TryChainingFrom(cell);
    }
}

bool CaveInManager::BlockedByGiantFossil(Vec3 position) const {
    // Other levels skip the search. The box below is one unit across.
    if (!isFinalLevel) return false;
    return std::ranges::any_of(Physics().OverlapBox(position, Vec3(0.5f), {}, {Layer("Interact")}),
                               [](const Ref<Collider>& found) { return found->Object().tag == "GiantFossil"; });
}

void CaveInManager::PlayCaveInHitSound(Vec3 position) const {
    Sound().PlayOneShot(audioCaveInHit, position);
}

void CaveInManager::DestroyCaveInDrop(Ref<CaveInDrop> drop, float delay) {
    // Taken off the list at once, even if the object lingers for its delay, so StopCaveIn doesn't
    // stop a drop that has landed.
    EraseFirst(activeCaveInDrops, drop);
    drop->Object().Destroy(delay);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CaveInManager>;
