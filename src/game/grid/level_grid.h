#pragma once

#include "game/core/singleton.h"

namespace Engine {
class Image;
class Material;
class Texture;
}  // namespace Engine

namespace Tarnwick {

class TileBasic;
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
    int rows = 50;
    int columns = 50;
    float dirtSplashSize = 1.25f;

    Tiles walkableTiles;  ///< These two in the order of placement.
    Tiles breakableTiles;
    std::vector<Vec2> litTiles;
    bool armPits = true;

    static void Describe(Description<LevelGrid>& self);

    // Cells

    Vec2 PositionToGridCoord(Vec3 position) const;
    Vec3 GridCoordToWorldPosition(Vec2 coord) const;
    Vec3 RoundToLevelGrid(Vec3 position) const;
    bool TileInRange(int x, int y) const { return x >= 0 && x < columns && y >= 0 && y < rows; }
    bool DoesTileExist(int x, int y) const;
    Ref<TileBasic> GetTileAt(int x, int y) const;
    /// Drops the fractions.
    Ref<TileBasic> GetTileAt(Vec2 coord) const;
    Ref<TileBasic> GetTileAt(Vec3 worldPosition) const;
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

    Ref<TileBasic> PlaceTileAt(Ref<TileBasic> tile, float x, float y, bool alwaysDestroy);
    Ref<TileBasic> PlaceTileAt(TileName tileName, float x, float y);
    /// Silently: no event, no floor and no dirt.
    void DestroyTileAt(int x, int y);
    void DestroyTile(Ref<TileBasic> tile);
    void DestroyTileAt(Vec3 position);
    void TileDamagedAt(int x, int y, TileName id) const { OnTileDamaged.Raise(x, y, id); }
    void StartPitSwap(std::vector<Vec2> bridgesToSwap);

    // Looks and saves

    void ShadowsOn();
    void ShadowsOff();
    Asset<Material> GetPitMaterial();
    void SetGroundTexture(Asset<Texture> newTexture);
    Asset<Texture> GetGroundTexture() const;
    void MergeGroundMesh();
    Image GetGridTexture() const;
    void SetGridTexture(const Image& newTexture);
};

}  // namespace Tarnwick
