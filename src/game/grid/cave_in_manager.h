#pragma once

#include "engine/audio/sound_instance.h"
#include "engine/audio/sound_path.h"
#include "game/core/singleton.h"
#include "game/grid/cave_in_zone.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnwick {

class CaveInDrop;
class Support;

/// What falls from the roof to make a tile of one kind.
struct TileCaveInPair {
    TileName tileName = TileName::Soft;
    Ref<CaveInDrop> dropObject;

    static void Describe(Description<TileCaveInPair>& self);
};

/// Runs a level's cave-ins, a few at a time, and keeps them off the cells that supports protect. A level may also have
/// a super cave-in, which fills all of its floor from the far end towards the elevator.
class CaveInManager : public Singleton<CaveInManager> {
public:
    Event<> OnInitialized;

    Asset<CaveInParameters> caveInParameters;
    Ref<ParticleSystem> warningPrefab;  ///< In the scene; it is moved to each warning.
    Ref<SceneObject> warningCrack;      ///< A template laid on the floor at each warning, if any.
    std::vector<TileCaveInPair> tileCaveInDropPairs;
    SoundPath audioCaveInStart;
    SoundPath audioCaveInWarn;
    SoundPath audioCaveInHit;
    SoundPath audioSupportCavein = "event:/SFX/Support_CaveIn";
    bool supportProtectSounds = true;
    bool tellMeAboutYourself = false;

    // The super cave-in. A threshold of 0 or less never sets it off.
    int numCaveInThreshold = -1;
    float percentTileThreshold = 0;     ///< The share of the level that is still breakable.
    float superCaveInStopDistance = 5;  ///< Cells around the elevator that it leaves open.
    std::vector<TileName> caveInTypes;

    static void Describe(Description<CaveInManager>& self);

    /// Only a harder kind falls on a tile.
    static int GetNormalizedHardness(TileName kind);
    static bool IsHarderThan(TileName a, TileName b) { return GetNormalizedHardness(a) > GetNormalizedHardness(b); }

    // For zones
    /// Queues it if too many are running.
    void StartCaveIn(CaveIn caveIn);
    void ShowCaveInWarning(Vec2 cell);

    // For supports
    bool CanPlaceSupportAt(const std::vector<Vec2>& cells) const;
    /// Also stops the tiles that are falling in its zones.
    void RegisterSupport(Ref<Support> support);
    void DeregisterSupport(Ref<Support> support) { EraseFirst(placedSupports, support); }
    std::vector<Ref<CaveInZone>> FindCaveInZone(Ref<Support> support) const;
    /// Digging doesn't set such a zone off.
    Ref<CaveInZone> CreateCaveInZone(const std::vector<Vec2>& cells, bool addToManager);
    void RemoveCaveInZone(Ref<CaveInZone> zone) { EraseFirst(caveInZones, zone); }

    // For falling tiles
    bool BlockedByGiantFossil(Vec3 position) const;
    /// The support that protects the cell remembers having been needed.
    bool ProtectedBySupport(Vec2 cell);
    void PlayCaveInHitSound(Vec3 position) const;
    void DestroyCaveInDrop(Ref<CaveInDrop> drop, float delay);

    void StartSuper() { Run(PerformSuperCaveIn()); }
    void ShowTilePercentage();

private:
    void OnEnable() override;
    void OnDisable() override { ambience.Release(); }

    void HandleOnGridReady();
    void HandleLevelUnload();
    void HandleSupportReset() { placedSupports.clear(); }

    Sequence ExecuteCaveIn(CaveIn caveIn);
    bool IsAlreadyQueued(const CaveIn& caveIn) const { return Contains(queuedCaveIns, caveIn); }
    void TryPlayQueuedCaveIns();
    void StopCaveIn(CaveIn caveIn);
    void StartRumbling(Vec3 position, float strength);
    void FadeAmbience();
    void DropTile(TileName kind, Vec2 cell, Ref<CaveInZone> origin);
    void SearchForCaveInChains(Vec2 cell, Ref<CaveInZone> origin);

    Ref<Support> SupportOver(Vec2 cell) const;
    /// From 1, where no cell is protected, to 0.
    float GetCaveInStrength(const std::vector<Vec2>& cells) const;

    void CountTilePercentage();
    float BreakableShare() const;
    void OnTileDestroyed(Ref<TileBasic> tile);
    Sequence PerformSuperCaveIn();
    std::vector<Vec2> CellsOfSuperCaveIn() const;
    void TellMe(std::string_view message) const;

    std::vector<Ref<Support>> placedSupports;
    std::vector<Ref<CaveInZone>> caveInZones;
    std::vector<CaveIn> queuedCaveIns;
    std::vector<CaveIn> activeCaveIns;  ///< Up to their last falling tile.
    std::vector<Ref<CaveInDrop>> activeCaveInDrops;
    SoundInstance ambience;
    int caveInsCurrent = 0;  ///< Up to the end of the pause after each.
    int caveInsStarted = 0;
    int numCaveInTracker = 0;
    float numBreakableTiles = 0;  ///< These two of the layout that the level was made with.
    float numWalkableTiles = 0;
    bool superCaveInActive = false;
    bool isFinalLevel = false;
};

}  // namespace Tarnwick
