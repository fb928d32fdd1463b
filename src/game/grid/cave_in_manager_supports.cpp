// Which cells are held up, and which zones lie over them.

#include "game/grid/cave_in_manager.h"
#include "game/items/support.h"

namespace Tarnwick {
namespace {

bool ShareACell(const std::vector<Vec2>& these, const std::vector<Vec2>& those) {
    return std::ranges::find_first_of(these, those) != these.end();
}

}  // namespace

// Both lists are filled, and supports that no longer stand are dropped, before the tile count and
// OnInitialized, so whoever listens finds them ready.
void CaveInManager::HandleOnGridReady() {
    caveInZones = FindAll<CaveInZone>();
    placedSupports = FindAll<Support>();
    std::erase_if(placedSupports, [](const Ref<Support>& support) { return !support->IsStanding(); });
    CountTilePercentage();
    OnInitialized.Raise();
}

// Gives the first match in list order. Entries may be empty and are passed over.
Ref<Support> CaveInManager::SupportOver(Vec2 cell) const {
    for (const Ref<Support>& support : placedSupports) {
        if (support && Contains(support->protectedTiles, cell)) return support;
    }
    return {};
}

bool CaveInManager::CanPlaceSupportAt(const std::vector<Vec2>& cells) const {
    return std::ranges::none_of(cells, [this](Vec2 cell) { return bool(SupportOver(cell)); });
}

// More than a question: a yes also shows the protecting tile and marks the support as having
// blocked a cave-in. SupportOver asks without that.
bool CaveInManager::ProtectedBySupport(Vec2 cell) {
    const Ref<Support> support = SupportOver(cell);
    if (!support) return false;
    support->ShowProtectingTile(cell);
    support->blockedCaveIn = true;
    return true;
}

void CaveInManager::RegisterSupport(Ref<Support> support) {
    if (!support->IsStanding()) return;
    AddUnique(placedSupports, support);
    // Walks a copy, so that activeCaveIns may change under StopCaveIn without upsetting the loop.
    for (const CaveIn& caveIn : std::vector(activeCaveIns)) {
        if (ShareACell(caveIn.sourceZone->zone, support->protectedTiles)) StopCaveIn(caveIn);
    }
}

std::vector<Ref<CaveInZone>> CaveInManager::FindCaveInZone(Ref<Support> support) const {
    std::vector<Ref<CaveInZone>> found;
    for (const Ref<CaveInZone>& zone : caveInZones) {
        if (zone && ShareACell(zone->zone, support->protectedTiles)) found.push_back(zone);
    }
    return found;
}

// The share left unheld: 10 cells with 3 under one support and 4 under another give 1 - 0.7 = 0.3.
// A cell under two supports counts twice, so the clamp keeps the result from going below 0.
float CaveInManager::GetCaveInStrength(const std::vector<Vec2>& cells) const {
    if (cells.empty()) return 0;
    float held = 0;
    for (const Ref<Support>& support : placedSupports) {
        if (!support) continue;
        for (const Vec2& cell : support->protectedTiles) held += Contains(cells, cell) ? 1 : 0;
    }
    return 1 - Clamp01(held / static_cast<float>(cells.size()));
}

Ref<CaveInZone> CaveInManager::CreateCaveInZone(const std::vector<Vec2>& cells, bool addToManager) {
    Vec2 middle(0);
    // Dividing inside the loop means that an empty list never divides by 0. Cells (2, 3) and (3,
    // 3) give (2.5, 3).
    for (const Vec2& cell : cells) middle += cell / static_cast<float>(cells.size());
    const Ref<CaveInZone> zone = SceneObject::Create("CaveInZone")->Add<CaveInZone>();
    zone->Object().SetPosition({middle.x, 0, middle.y});
    zone->caveInParameters = caveInParameters;
    zone->zone = cells;
    // Needs the cells in place first, as it reads the tile kinds from them. The new zone has no
    // collider to measure, so it keeps those cells.
    zone->RefreshZone();
    if (addToManager) caveInZones.push_back(zone);
    return zone;
}

}  // namespace Tarnwick
