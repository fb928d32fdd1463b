/*
 * Carries one spore along an arc and tries to turn it into a mushroom once at most. Fly picks a
 * free spot, moves the spore there and calls Land, unless OnTriggerEnter met something solid on
 * the way and planted there instead. Either way the spore is destroyed at the end, and the manager
 * may still refuse the mushroom.
 */
#include "game/creatures/mushroom_spore.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/creatures/mushroom_manager.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"

namespace Tarnwick {

void MushroomSpore::Describe(Description<MushroomSpore>& self) {
    self.Field("myCollider", &MushroomSpore::myCollider);
    self.Field("heightMin", &MushroomSpore::heightMin);
    self.Field("heightMax", &MushroomSpore::heightMax);
    self.Field("distanceMin", &MushroomSpore::distanceMin);
    self.Field("distanceMax", &MushroomSpore::distanceMax);
    self.Field("travelTime", &MushroomSpore::travelTime);
    self.Field("numTriesToPlace", &MushroomSpore::numTriesToPlace);
    self.Field("riseFallCurve", &MushroomSpore::riseFallCurve);
}

Sequence MushroomSpore::Fly() {
    myCollider->SetEnabled(false);
    if (const std::optional<Vec3> destination = PickDestination()) {
        const Vec3 start = Position();
        const float height = Random().Range(heightMin, heightMax);
        auto arc = Tween(travelTime, [this, start, height, end = *destination](float fraction) {
            // Off for the first half, so the spore cannot hit what it rises from. After a hit the
            // tween still runs on, and the flag keeps the collider from coming back.
            myCollider->SetEnabled(fraction > 0.5f && !collidedMidAir);
            Object().SetPosition(Lerp(start, end, fraction) + kUp * riseFallCurve.Evaluate(fraction) * height);
        });
        co_await arc;
        if (!collidedMidAir) Land(*destination);
    }
    Object().Destroy();
}

std::optional<Vec3> MushroomSpore::PickDestination() const {
    const Ref<MushroomManager> manager = MushroomManager::Instance();
    const float distance = Random().Range(distanceMin, distanceMax);
    for (int attempt = 0; manager && attempt < numTriesToPlace; ++attempt) {
        // The distance is a limit, not the length of the flight: with 2 rolled, an offset of 0.5
        // within the circle lands 1 away.
        const Vec2 offset = Random().InsideCircle() * distance;
        const Vec3 destination = Position() + Vec3(offset.x, 0, offset.y);
        if (manager->CanSpawnHere(destination)) return destination;
    }
    return std::nullopt;
}

void MushroomSpore::Land(Vec3 destination) const {
    const Ref<TileBasic> tile = LevelGrid::Instance()->GetTileAt(RoundToInt(destination.x), RoundToInt(destination.z));
    if (tile && tile->myTileSet && tile->myTileSet->walkable) MushroomManager::Instance()->SpawnMushroom(destination);
}

void MushroomSpore::OnTriggerEnter(Collider& other) {
    // Triggers are turned away before the exchange, so they do not use up the one hit that counts.
    if (other.IsTrigger() || std::exchange(collidedMidAir, true)) return;
    myCollider->SetEnabled(false);
    MushroomManager::Instance()->SpawnMushroom(other.ClosestPointOnBounds(Position()));
}

}  // namespace Tarnwick

template class Registered<Tarnwick::MushroomSpore>;
