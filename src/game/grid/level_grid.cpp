/*
 * Sets up a level's grid and answers questions about it. Creation sizes the cell table and lays
 * the layout image, if there is one; the start then holds game time for a frame, announces the
 * grid and finds its zones. Lookups by cell end in the GetTileAt that takes two ints, whose bounds
 * check gives them null outside the grid. Template lookups search allTiles or tileDatabase
 * instead.
 */
#include "game/grid/level_grid.h"

#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/core/loader.h"
#include "game/grid/tile_basic.h"

namespace Tarnwick {

void LevelGrid::Describe(Description<LevelGrid>& self) {
    self.Field("allTiles", &LevelGrid::allTiles);
    self.Field("tileDatabase", &LevelGrid::tileDatabase);
    self.Field("nullTile", &LevelGrid::nullTile);
    self.Field("floorTile", &LevelGrid::floorTile);
    self.Field("levelGridContents", &LevelGrid::levelGridContents);
    self.Field("layout", &LevelGrid::layout);
    self.Field("groundPhysicsMaterial", &LevelGrid::groundPhysicsMaterial);
    self.Field("pitLook", &LevelGrid::pitLook);
    self.Field("rows", &LevelGrid::rows);
    self.Field("columns", &LevelGrid::columns);
    self.Field("dirtSplashSize", &LevelGrid::dirtSplashSize);
    self.Field("audioBridgeDestroy", &LevelGrid::audioBridgeDestroy);
    self.Field("armPits", &LevelGrid::armPits);
}

void LevelGrid::OnCreate() {
    Singleton::OnCreate();
    ResizeGrid();
    if (layout) BuildFromLayout();
}

void LevelGrid::OnEnable() {
    Listen(Loader::OnLevelLoad, &LevelGrid::MergeGroundMesh);
}

// Game time stands still until the zones are known. OnGridReady is raised before they are found,
// so its listeners can't rely on tileZones yet.
Sequence LevelGrid::GetReady() {
    Time().SetScale(0);
    co_await FrameEnd();
    OnGridReady.Raise();
    tileZones = DiscoverTileZones(*this);
    SetShadowCast(Graphics().Quality() > GraphicsService::kTopQuality);
    Time().SetScale(1);
}

void LevelGrid::SetShadowCast(bool value) {
    for (const Ref<TileBasic>& tile : allTiles) tile->SetShadowCast(value);
}

// Cells are centred on whole offsets from the grid: with the grid at the origin, x = 3.4 and z =
// 6.8 fall in cell (3, 7).
Vec2 LevelGrid::PositionToGridCoord(Vec3 position) const {
    const Vec3 offset = position - Position();
    return {Round(offset.x), Round(offset.z)};
}

// Undoes PositionToGridCoord only while levelGridContents stands at the grid's own position, since
// that one measures from the grid itself.
Vec3 LevelGrid::GridCoordToWorldPosition(Vec2 coord) const {
    return levelGridContents->Position() + Vec3(coord.x, 0, coord.y);
}

Vec3 LevelGrid::RoundToLevelGrid(Vec3 position) const {
    const Vec3 offset = position - Position();
    return Position() + Vec3(Round(offset.x), Round(offset.y), Round(offset.z));
}

Ref<TileBasic> LevelGrid::GetTileAt(int x, int y) const {
    // The table's real size is checked too, since rows and columns can change before ResizeGrid
    // has caught up.
    return TileInRange(x, y) && HasIndex(row, y) && HasIndex(row[y], x) ? row[y][x] : nullptr;
}

Ref<TileBasic> LevelGrid::GetTileAt(Vec2 coord) const {
    return GetTileAt(TruncateToInt(coord.x), TruncateToInt(coord.y));
}

Ref<TileBasic> LevelGrid::GetTileAt(Vec3 worldPosition) const {
    return GetTileAt(PositionToGridCoord(worldPosition));
}

Ref<TileBasic> LevelGrid::GetTileAt(const Asset<TileSet>& tileSet, int x, int y, std::optional<int> z) const {
    const Ref<TileBasic> tile = GetTileAt(x, y);
    return tile && tileSet && tile->myTileSet == tileSet && (!z || tile->z == *z) ? tile : nullptr;
}

// Rounds as PlaceTileAt does, where the Vec2 lookup truncates: 2.6 means cell 3 here and cell 2
// there.
bool LevelGrid::DoesTileExist(const Asset<TileSet>& tileSet, float x, float y) const {
    return bool(GetTileAt(tileSet, RoundToInt(x), RoundToInt(y)));
}

TileName LevelGrid::GetTileNameAt(int x, int y) const {
    const Ref<TileBasic> tile = GetTileAt(x, y);
    return tile ? tile->Kind() : TileName::Null;
}

bool LevelGrid::IsDirt(int x, int y) const {
    const TileName kind = GetTileNameAt(x, y);
    return kind == TileName::Soft || kind == TileName::Hard || kind == TileName::Rock;
}

bool LevelGrid::IsTileBreakable(int x, int y) const {
    const Ref<TileBasic> tile = GetTileAt(x, y);
    return tile && tile->myTileSet && tile->myTileSet->breakable;
}

bool LevelGrid::IsPositionWalkable(Vec3 position) const {
    const Ref<TileBasic> tile = GetTileAt(position);
    return !tile || !tile->myTileSet || tile->myTileSet->walkable;
}

// Walks the whole table, which can be larger than rows by columns, and skips tiles without a set.
// The result is a separate list, so a caller may change the grid while going through it.
LevelGrid::Tiles LevelGrid::TilesWhere(const std::function<bool(const TileSet&)>& wanted) const {
    Tiles found;
    for (const Tiles& line : row) {
        for (const Ref<TileBasic>& tile : line) {
            if (tile && tile->myTileSet && wanted(*tile->myTileSet)) found.push_back(tile);
        }
    }
    return found;
}

LevelGrid::Tiles LevelGrid::PlacedTiles() const {
    return TilesWhere([](const TileSet&) { return true; });
}

LevelGrid::Tiles LevelGrid::GetWalkableTiles() const {
    return TilesWhere(&TileSet::walkable);
}

LevelGrid::Tiles LevelGrid::GetBreakableTiles() const {
    return TilesWhere(&TileSet::breakable);
}

LevelGrid::Tiles LevelGrid::GetNullTiles() const {
    return TilesWhere([](const TileSet& set) { return set.id == TileName::Null; });
}

int LevelGrid::GetWalkableCount() const {
    return static_cast<int>(GetWalkableTiles().size());
}

Ref<TileBasic> LevelGrid::NameToTile(TileName kind) const {
    const auto found = std::ranges::find(allTiles, kind, [](Ref<TileBasic> tile) { return tile->Kind(); });
    return found == allTiles.end() ? nullptr : *found;
}

Ref<TileBasic> LevelGrid::TileSetToTileBasic(const Asset<TileSet>& tileSet) const {
    const auto found = std::ranges::find(allTiles, tileSet, [](Ref<TileBasic> tile) { return tile->myTileSet; });
    return found == allTiles.end() ? nullptr : *found;
}

// GetGridData saves TileName values as numbers, so tileDatabase must be in their order. Apart from
// -1 and the Null value, a number is rounded to an index; one outside the database is logged and
// gives nullTile.
Ref<TileBasic> LevelGrid::NumberToTile(float number) const {
    if (number == -1 || number == static_cast<float>(TileName::Null)) return nullTile;
    if (const int index = RoundToInt(number); HasIndex(tileDatabase, index)) return tileDatabase[index];
    Log::Warning("Could not get index of tile {}", number);
    return nullTile;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::LevelGrid>;
