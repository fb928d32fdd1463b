#pragma once

#include "engine/audio/sound_path.h"
#include "game/core/singleton.h"
#include "game/grid/tile_zone.h"

namespace Engine {
class Image;
class Material;
class Texture;
struct PhysicsMaterial;
}  // namespace Engine

namespace Tarnwick {

class TileBasic;
struct SaveTransform;
struct TileSet;

/// A level's floor plan: square cells that hold one tile each. Cell (x, y) lies at the world's (x, 0, y).
class LevelGrid : public Singleton<LevelGrid> {
public:
    using Tiles = std::vector<Ref<TileBasic>>;

    Event<> OnGridReady;
    Event<> OnGridLoaded;
    /// The template, the place and whether it replaces an equal tile; before anything is done.
    Event<Ref<TileBasic>, float, float, bool> OnTilePlaced;
    Event<int, int, TileName> OnTileDamaged;
    /// By play, before floor takes the tile's place.
    Event<Ref<TileBasic>> OnTileDestroyed;

    Tiles allTiles;  ///< The level's template for each kind.
    Tiles tileDatabase;
    Ref<TileBasic> nullTile;
    Ref<TileBasic> floorTile;
    Ref<SceneObject> levelGridContents;
    Asset<Texture> layout;  ///< The grid image that its first tiles are made from, at creation.
    Asset<PhysicsMaterial> groundPhysicsMaterial;
    Asset<Material> pitLook;  ///< What pits and bridges share a copy of; "DS_Pit_Material" if none.
    int rows = 50;
    int columns = 50;
    float dirtSplashSize = 1.25f;
    SoundPath audioBridgeDestroy = "event:/SFX/Bridge_Destroy";

    Tiles walkableTiles;  ///< These two in the order of placement.
    Tiles breakableTiles;
    std::vector<Vec2> litTiles;
    std::vector<std::vector<TileZone>> tileZones;  ///< Found at its start, from large to small.
    bool armPits = true;

    static void Describe(Description<LevelGrid>& self);

    // Cells

    Vec2 PositionToGridCoord(Vec3 position) const;
    Vec3 GridCoordToWorldPosition(Vec2 coord) const;
    Vec3 GridCoordToWorldPosition(float x, float y) const { return GridCoordToWorldPosition({x, y}); }
    Vec3 RoundToLevelGrid(Vec3 position) const;
    bool TileInRange(int x, int y) const { return x >= 0 && x < columns && y >= 0 && y < rows; }
    bool DoesTileExist(int x, int y) const { return bool(GetTileAt(x, y)); }
    bool DoesTileExist(const Asset<TileSet>& tileSet, float x, float y) const;
    Ref<TileBasic> GetTileAt(int x, int y) const;
    /// Drops the fractions.
    Ref<TileBasic> GetTileAt(Vec2 coord) const;
    Ref<TileBasic> GetTileAt(Vec3 worldPosition) const;
    /// Only a tile of that set and, if one is given, at that height.
    Ref<TileBasic> GetTileAt(const Asset<TileSet>& tileSet, int x, int y, std::optional<int> z = {}) const;
    TileName GetTileNameAt(int x, int y) const;
    bool IsDirt(int x, int y) const;
    bool IsTileBreakable(int x, int y) const;
    /// Also true where there is no tile.
    bool IsPositionWalkable(Vec3 position) const;

    Tiles GetWalkableTiles() const;
    Tiles GetBreakableTiles() const;
    Tiles GetNullTiles() const;
    int GetWalkableCount() const;

    Ref<TileBasic> NameToTile(TileName kind) const;
    Ref<TileBasic> TileSetToTileBasic(const Asset<TileSet>& tileSet) const;
    Ref<TileBasic> NumberToTile(float number) const;

    // Changes

    /// Gives the tile that the cell then holds: the old one if it is of the same set, unless `alwaysDestroy`.
    Ref<TileBasic> PlaceTileAt(Ref<TileBasic> tile, float x, float y, bool alwaysDestroy);
    Ref<TileBasic> PlaceTileAt(TileName tileName, float x, float y);
    Ref<TileBasic> PlaceTileAt(const Asset<TileSet>& tileSet, float x, float y);
    /// After so many seconds of game time.
    void PlaceTileAt(Ref<TileBasic> tile, float x, float y, float timeDelay);
    /// Silently: no event, no floor and no dirt.
    void DestroyTileAt(int x, int y);
    void DestroyTile(Ref<TileBasic> tile);
    void DestroyTileAt(Vec3 position);
    void TileDamagedAt(int x, int y, TileName id) const { OnTileDamaged.Raise(x, y, id); }
    void DirtSplash(float zoneRadius, const TileBasic& placedTile) const;
    /// Turns the cells into pits, one after the other.
    void StartPitSwap(std::vector<Vec2> bridgesToSwap) { Run(SwapForPits(std::move(bridgesToSwap))); }

    // Looks

    /// These two change the templates; placed tiles stay as they are.
    void ShadowsOn() { SetShadowCast(true); }
    void ShadowsOff() { SetShadowCast(false); }
    /// The level's own copy of `pitLook`, which is given the ground's texture.
    Asset<Material> GetPitMaterial();
    void SetGroundTexture(Asset<Texture> newTexture);
    Asset<Texture> GetGroundTexture() const { return cachedGroundTexture; }
    /// Makes one solid ground of the tiles' floor quads. It isn't cut again when tiles change.
    void MergeGroundMesh();
    void DeleteMergedGroundMesh();

    // The saved form: a pixel for each cell, with the kind in red and a bridge's direction in green, both in
    // hundredths.

    Image GetGridTexture() const;
    void SetGridTexture(const Image& newTexture);
    static bool UsesDirection(TileName kind) { return kind == TileName::Bridge; }

    // Authoring

    void ResizeGrid();
    void DeleteGrid();
    /// With none it leaves every cell empty.
    void FillGrid(Ref<TileBasic> tile);
    void ReplaceTiles(TileName replaceThis, TileName withThis);
    /// Starts every tile anew.
    void RefreshGrid();
    /// Column, row and kind of each tile.
    std::vector<Vec3> GetGridData() const;
    void LoadSavedGrid(int newRows, int newColumns, const std::vector<Vec3>& gridData, bool additive, bool mergeGround);
    static void ApplyTransform(const SaveTransform& inTransform, SceneObject& outTransform);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Run(GetReady()); }
    Sequence GetReady();

    /// Row by row, from the south-west.
    Tiles TilesWhere(const std::function<bool(const TileSet&)>& wanted) const;
    Tiles PlacedTiles() const;
    void BuildFromLayout();
    /// Fills an empty cell, without a look at its neighbours.
    Ref<TileBasic> CreateTile(Ref<TileBasic> tile, int x, int y);
    void AddTileToCache(Ref<TileBasic> tile);
    void ClearTileFromCache(Ref<TileBasic> tile);
    void SetShadowCast(bool value);
    Sequence SwapForPits(std::vector<Vec2> cells);

    std::vector<Tiles> row;  ///< `row[y][x]`.
    Ref<SceneObject> mergedGround;
    Asset<Texture> cachedGroundTexture;
    Asset<Material> pitMaterial;
};

}  // namespace Tarnwick
