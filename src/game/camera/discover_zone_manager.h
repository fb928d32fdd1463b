#pragma once

#include "engine/physics/contact_listener.h"
#include "game/camera/discover_data.h"
#include "game/core/save_with_level.h"

namespace Tarnwick {

/// One square of a level, discovered for good when a player walks into it.
class DiscoverZone : public Component, public ContactListener {
public:
    int x = 0;
    int y = 0;
    ZoneStatus myStatus = ZoneStatus::Undiscovered;

    void CreateConfigure(Vec3 data);
    void SetZoneData(ZoneStatus status);
    Vec3 GetZoneData() const { return {x, y, static_cast<int>(myStatus)}; }

private:
    void OnTriggerEnter(Collider&) override { myStatus = ZoneStatus::Discovered; }
};

/// Holds a level's discover zones as its children, and saves them for the map's fog.
class DiscoverZoneManager : public SaveWithLevel {
public:
    DiscoverData myData;
    /// The share of its cells that must be floor or dirt for a zone to count.
    float zoneDiscoveryTolerance = 0.33f;

    static void Describe(Description<DiscoverZoneManager>& self);

    std::string GetExtraData() override;
    /// Without usable zones it divides the level as it lies.
    void ProcessExtraData(const std::string& extra) override;

    void CreateDataFromZones();
    void CreateZonesFromData();
    float GetDiscoveryProgress() const { return myData.Progress(); }
    void UpdateZone(Vec3 zone);
    void CreateAndSaveZones();

private:
    void DivideAndCreate();
    void AutoDetect();
    std::vector<Ref<DiscoverZone>> Zones() const { return Object().GetAllInChildren<DiscoverZone>(); }
};

}  // namespace Tarnwick
