/*
 * Turns a level's discovery record into trigger boxes and back. Loading parses the saved text and
 * builds one child per entry; with no entries and a grid present, the level is divided evenly and
 * zones with too little open floor are put off limits. During play the status changes on the
 * children, so myData and its progress lag behind until CreateDataFromZones reads them again, as
 * GetExtraData does before saving.
 */
#include "game/camera/discover_zone_manager.h"

#include "engine/base/record.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "game/grid/tile_set.h"

namespace Tarnwick {
namespace {

constexpr float kZoneHeight = 10;

}  // namespace

void DiscoverZone::CreateConfigure(Vec3 data) {
    x = RoundToInt(data.x);
    y = RoundToInt(data.y);
    SetZoneData(DiscoverData::StatusOf(data));
}

void DiscoverZone::SetZoneData(ZoneStatus status) {
    myStatus = status;
    // An undiscovered zone is the one kind that still has to notice a player.
    Get<Collider>()->SetEnabled(status == ZoneStatus::Undiscovered);
}

void DiscoverZoneManager::Describe(Description<DiscoverZoneManager>& self) {
    self.Base<SaveWithLevel>();
    self.Field("myData", &DiscoverZoneManager::myData);
    self.Field("zoneDiscoveryTolerance", &DiscoverZoneManager::zoneDiscoveryTolerance);
}

std::string DiscoverZoneManager::GetExtraData() {
    CreateDataFromZones();
    return ToJson(myData);
}

void DiscoverZoneManager::ProcessExtraData(const std::string& extra) {
    // Text that can't be used leaves the current data in place, which may still hold zones to
    // build from.
    myData = DiscoverData::Parse(extra).value_or(myData);
    myData.zones.empty() && LevelGrid::Instance() ? CreateAndSaveZones() : CreateZonesFromData();
}

void DiscoverZoneManager::CreateDataFromZones() {
    myData.zones.clear();
    for (const Ref<DiscoverZone>& zone : Zones()) myData.zones.push_back(zone->GetZoneData());
    // Progress is counted from the list just filled, so this has to come last.
    myData.explored = GetDiscoveryProgress();
}

void DiscoverZoneManager::CreateZonesFromData() {
    for (const Ref<SceneObject>& old : Object().Children()) {
        // CreateAndSaveZones looks the children up again straight after this, so the old ones must
        // not be found among them.
        old->SetActive(false);
        old->Destroy();
    }
    const Vec2 size = myData.ZoneSize();
    for (const Vec3& entry : myData.zones) {
        const Ref<SceneObject> zone =
            SceneObject::Create(fmt::format("Section {}, {}", RoundToInt(entry.x), RoundToInt(entry.y)), &Object());
        zone->SetLayer("Discover");
        // Half a zone is added to reach its middle: with zones 10 wide, column 2 is centred on x =
        // 25 and covers 20 to 30.
        zone->SetPosition({(entry.x + 0.5f) * size.x, 0, (entry.y + 0.5f) * size.y});
        const Ref<BoxCollider> trigger = zone->Add<BoxCollider>();
        trigger->SetTrigger(true);
        trigger->SetSize({size.x, kZoneHeight, size.y});
        // Comes after the collider is added, since CreateConfigure switches that on or off.
        zone->Add<DiscoverZone>()->CreateConfigure(entry);
    }
}

void DiscoverZoneManager::UpdateZone(Vec3 zone) {
    for (const Ref<DiscoverZone>& each : Zones()) {
        if (each->x == zone.x && each->y == zone.y) each->SetZoneData(DiscoverData::StatusOf(zone));
    }
}

void DiscoverZoneManager::CreateAndSaveZones() {
    DivideAndCreate();
    // Measures the colliders that DivideAndCreate has just built; its verdicts reach myData
    // through the call after it.
    AutoDetect();
    CreateDataFromZones();
}

void DiscoverZoneManager::DivideAndCreate() {
    myData.levelSize = {LevelGrid::Instance()->rows, LevelGrid::Instance()->columns};
    myData.zones.clear();
    for (int row = 0; row < myData.numberOfZones.y; ++row) {
        for (int column = 0; column < myData.numberOfZones.x; ++column) myData.zones.emplace_back(column, row, 0);
    }
    CreateZonesFromData();
}

void DiscoverZoneManager::AutoDetect() {
    for (const Ref<DiscoverZone>& zone : Zones()) {
        const Bounds bounds = zone->Get<Collider>()->WorldBounds();
        int area = 0;
        int open = 0;
        for (int x = RoundToInt(bounds.min.x); x < RoundToInt(bounds.max.x); ++x) {
            for (int y = RoundToInt(bounds.min.z); y < RoundToInt(bounds.max.z); ++y, ++area) {
                const Ref<TileBasic> tile = LevelGrid::Instance()->GetTileAt(x, y);
                open += tile && tile->myTileSet && (tile->myTileSet->breakable || tile->myTileSet->walkable);
            }
        }
        // At a tolerance of 0.33, a zone of 10 by 10 cells counts with 40 open ones and is off
        // limits with 30. Cells without a tile are part of the area.
        zone->SetZoneData(open >= area * zoneDiscoveryTolerance ? ZoneStatus::Undiscovered : ZoneStatus::OffLimits);
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::DiscoverZoneManager>;
