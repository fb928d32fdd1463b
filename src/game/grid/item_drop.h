#pragma once

#include "game/core/save_with_level.h"
#include "game/grid/item_drop_set.h"

namespace Tarnwick {

class BigFossil;
class FossilPiece;
class SchematicDoor;
class TileBasic;

/// Decides what comes out of each tile that is dug away: something from the level's row of the drop table, or a piece
/// that a door still needs.
class ItemDrop : public SaveWithLevel {
public:
    /// The way in which a big fossil's cells run from the broken one; up is north.
    enum class BigFossilFit { NoFit, UpLeft, UpRight, DownLeft, DownRight };

    static inline Event<Ref<FossilPiece>> OnFossilDropped;

    Asset<ItemDropSet> itemDropSet;
    std::vector<Vec2> blacklistTiles;  ///< Cells that yield nothing the next time.
    LayerMask preventDropLayers;
    float postSchematicDesirePercentage = 0.5f;

    static void Describe(Description<ItemDrop>& self);

    /// A template, or none. A gem is counted here.
    Ref<SceneObject> GetRandomDrop(const TileBasic& tile);
    /// The chance, in per cent, that a roll asks for a needed piece.
    float CheckDesireRate() const;

    bool IsPositionValidForSpawn(Vec3 centre) const;
    bool IsBigSpawnPosClear(Vec3 centre, int width, int height) const;
    /// One of the ways in which so many cells of dirt have that cell as a corner.
    static BigFossilFit GetFit(int x, int y, int width, int height);
    static Vec3 GetBigFossilSpawnPos(int x, int y, int width, int height, BigFossilFit fit);

private:
    struct WeightedDrop {
        Ref<SceneObject> prefab;
        int weight;
    };

    void OnStart() override;
    void ReadTable();
    void OnTileDestroyed(Ref<TileBasic> tile);
    std::vector<WeightedDrop> Candidates(TileName kind) const;
    static Ref<SceneObject> PickByWeight(const std::vector<WeightedDrop>& candidates);
    Ref<SceneObject> NeededFossil();
    /// Chooses which way round it lies and where; false if there is no room.
    bool FitBigFossil(const BigFossil& fossil, const TileBasic& tile);
    Int2 FittedSize(const BigFossil& fossil) const;
    static void Spawn(Ref<SceneObject> drop, Vec3 position, float yaw);

    ItemDropLevel level;  ///< The row of the table for this scene.
    std::vector<Ref<SchematicDoor>> levelSchematics;

    // What the roll for the current tile has settled.
    bool allowBig = true;
    bool bigFossilSpawnRotated = false;
    BigFossilFit lastBigFossilFit = BigFossilFit::NoFit;
};

}  // namespace Tarnwick
