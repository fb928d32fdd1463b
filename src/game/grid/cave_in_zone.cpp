/*
 * Keeps the cells under one roof and decides when it falls. A zone with a plane measures its cells
 * and listens to the grid: damage to one of its tiles can bring a warning, and a destroyed one
 * leads through CheckRoof to a warning or a cave-in. Chained and forced cave-ins skip the
 * threshold, but they too go through GetCaveIn, which sorts the cells before CaveInManager is
 * handed the zone.
 */
#include "game/grid/cave_in_zone.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/grid/cave_in_manager.h"
#include "game/grid/cave_in_parameters.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"

namespace Tarnwick {
namespace {

constexpr int kSettlingFrames = 3;
constexpr float kPlaneHeight = 1.01f;
constexpr float kPlaneDepth = 2;

/// Lets the grid put floor where a tile was, and a blast finish its work.
Sequence LetTheGridSettle() {
    for (int frame = 0; frame < kSettlingFrames; ++frame) co_await FrameEnd();
}

/// The nearest middle for so many whole cells in a row.
float MiddleOfCells(float near, int count) {
    // Cell centres lie on whole numbers, so an odd row is centred on a cell and an even one on the
    // edge between two: near 4.3, 3 cells give 4 and 4 cells give 4.5.
    return Round(near) + (count % 2 == 0 ? 0.5f : 0);
}

}  // namespace

void CaveInZone::Describe(Description<CaveInZone>& self) {
    self.Field("caveInParameters", &CaveInZone::caveInParameters);
    self.Field("caveInPlane", &CaveInZone::caveInPlane);
    self.Field("tellMeAboutYourself", &CaveInZone::tellMeAboutYourself);
    self.Operation("ForceCaveIn", &CaveInZone::ForceCaveIn);
    self.Operation("Refresh", &CaveInZone::Refresh);
}

void CaveInZone::OnStart() {
    // Without a plane the zone never subscribes, so digging in it doesn't set off its own checks.
    if (!caveInPlane) return;
    measureCollider = caveInPlane->Get<Collider>();
    measureCollider->SetTrigger(true);
    measureCollider->SetEnabled(false);
    if (const auto marker = caveInPlane->Get<MeshRenderer>()) marker->Remove();

    const Ref<LevelGrid> grid = LevelGrid::Instance();
    grid->OnTileDestroyed.Subscribe(this, &CaveInZone::TileDestroyed);
    grid->OnTileDamaged.Subscribe(this, &CaveInZone::TileDamaged);
    RefreshZone();
}

void CaveInZone::RefreshZone() {
    if (measureCollider) MeasureCells();
    tileTypes.clear();
    for (const Vec2& cell : zone) {
        const Ref<TileBasic> tile = LevelGrid::Instance()->GetTileAt(cell);
        // Cells without a breakable tile add nothing, so an index into tileTypes doesn't match one
        // into zone.
        if (tile && tile->myTileSet && tile->myTileSet->breakable) tileTypes.push_back(tile->Kind());
    }
}

void CaveInZone::MeasureCells() {
    const Bounds box = measureCollider->WorldBounds();
    // A box from -0.5 to 2.5 starts at Round(0) = 0 and is 3 wide, so it covers cells 0, 1 and 2.
    const Vec2 first(Round(box.min.x + 0.5f), Round(box.min.z + 0.5f));
    zone.clear();
    for (int column = 0; column < RoundToInt(box.Size().x); ++column) {
        for (int row = 0; row < RoundToInt(box.Size().z); ++row) zone.push_back(first + Vec2(column, row));
    }
}

// Cells without a tile or a tile set count as open. With 8 of 20 cells solid it gives 0.4, which
// is already enough to fall at the default caveInThreshold, as the comparison includes the limit.
float CaveInZone::PercentFilled() const {
    if (zone.empty()) return 0;
    const auto filled = std::ranges::count_if(zone, [grid = LevelGrid::Instance()](Vec2 cell) {
        const Ref<TileBasic> tile = grid->GetTileAt(cell);
        return tile && tile->myTileSet && !tile->myTileSet->walkable;
    });
    return static_cast<float>(filled) / static_cast<float>(zone.size());
}

void CaveInZone::TileDamaged(int x, int y, TileName /*kind*/) {
    const Vec2 cell(x, y);
    if (Contains(zone, cell) && PercentFilled() <= caveInParameters->warnAtTreshold) {
        CaveInManager::Instance()->ShowCaveInWarning(cell);
    }
}

void CaveInZone::TileDestroyed(Ref<TileBasic> tile) {
    const Vec2 cell(tile->x, tile->y);
    if (!isCavingInRightNow && Contains(zone, cell)) Run(CheckRoof(cell));
}

Sequence CaveInZone::CheckRoof(Vec2 cell) {
    co_await LetTheGridSettle();
    TellMe(fmt::format(" tile ({:.1f}, {:.1f}) was destroyed, and it's in my Zone", cell.x, cell.y));
    const float percentFilled = PercentFilled();
    TellMe(fmt::format(" my percent fill is now {}", percentFilled * 100));
    if (percentFilled <= caveInParameters->caveInThreshold) {
        CaveInManager::Instance()->StartCaveIn(GetCaveIn(cell));
    } else {
        CaveInManager::Instance()->ShowCaveInWarning(cell);
    }
}

CaveIn CaveInZone::GetCaveIn(Vec2 start) {
    // The order is kept in zone itself and not in the CaveIn, so a later call with another start
    // reorders the cells for each CaveIn of this zone. Equal distances keep their former order.
    std::ranges::stable_sort(zone, {}, [start](Vec2 cell) { return Distance(cell, start); });
    return {this};
}

// Starts at once, without the frames that CheckRoof and ComeDown wait, and only from a Ground
// tile.
void CaveInZone::TryChainingFrom(Vec2 cell) {
    if (isCavingInRightNow || !Contains(zone, cell)) return;
    const Ref<TileBasic> tile = LevelGrid::Instance()->GetTileAt(cell);
    if (tile && tile->Kind() == TileName::Ground) CaveInManager::Instance()->StartCaveIn(GetCaveIn(cell));
}

void CaveInZone::ForceCaveIn() {
    if (isCavingInRightNow || zone.empty()) return;
    const Vec2 cell = Random().Pick(zone);
    if (LevelGrid::Instance()->GetTileAt(cell)) Run(ComeDown(cell));
}

Sequence CaveInZone::ComeDown(Vec2 cell) {
    co_await LetTheGridSettle();
    CaveInManager::Instance()->StartCaveIn(GetCaveIn(cell));
}

void CaveInZone::Refresh() {
    Object().SetPosition(WithY(Position(), 0));
    const Vec3 scale = Object().LocalScale();
    // A scale of 0 on one axis would be divided by below.
    if (scale.x * scale.y * scale.z == 0) return;
    const Vec2 cells(Round(scale.x), Round(scale.z));
    caveInPlane->SetPosition({MiddleOfCells(Position().x, RoundToInt(cells.x)), kPlaneHeight,
                              MiddleOfCells(Position().z, RoundToInt(cells.y))});
    // Dividing by the zone's own scale cancels it for a plane that is its child: at a scale x of
    // 3.4 the plane gets 3 / 3.4 and ends up 3 cells wide. Its second axis takes the zone's z and
    // its third the height.
    caveInPlane->SetLocalScale({cells.x / scale.x, cells.y / scale.z, kPlaneDepth / scale.y});
}

void CaveInZone::TellMe(std::string_view message) const {
    if (tellMeAboutYourself) Log::Info(*this, "{} says: {}", Name(), message);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CaveInZone>;
