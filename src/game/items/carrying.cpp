/*
 * Measures carried items, exchanges their colliders and settles them when they are let go. The two
 * swap functions form a pair: the caller keeps the box that the first returns and hands it to the
 * second. Nothing is stored here between calls.
 */
#include "game/items/carrying.h"

#include "engine/physics/physics.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {

float HalfDepth(SceneObject& item, const Collider& collider) {
    const Quat rotation = item.LocalRotation();
    // World bounds follow the world's axes, so a turned item would be measured askew: under an
    // unturned parent, a box 2 wide and 1 deep, turned a quarter, would give 1 instead of 0.5.
    item.SetLocalRotation({});
    const float depth = collider.WorldBounds().Size().z;
    item.SetLocalRotation(rotation);
    return depth / 2;
}

float HeightAboveUnderside(const SceneObject& item, const Collider& collider) {
    return item.Position().y - collider.WorldBounds().min.y;
}

void BackOutOfWall(SceneObject& item, const Collider& collider, float halfDepth, Vec3 carrierPosition) {
    const Vec3 center = collider.WorldCenter();
    const Vec3 from = WithY(carrierPosition, center.y);
    // The ray reaches half of halfDepth past the center. With the center 1 away and halfDepth 0.4,
    // clear is 1.2; a wall at 0.9 moves the item back by 0.3.
    const float clear = Distance(from, center) + halfDepth / 2;
    const auto wall = Physics().Raycast(from, center - from, clear, {Layer("Tile"), Triggers::Ignore});
    if (wall) item.SetPosition(item.Position() - Normalized(center - from) * (clear - wall->distance));
}

void SwitchAll(const std::vector<Ref<Component>>& components, const std::vector<Ref<SceneObject>>& objects, bool on) {
    for (const Ref<Component>& component : components) {
        if (component) component->SetEnabled(on);
    }
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(on);
    }
}

Ref<BoxCollider> SwapInStandIn(PlayerBehaviour& carrier, Collider& own, float centerHeight) {
    // Sits on the carrier's front check, so it moves along with the carrier.
    const Ref<BoxCollider> standIn = carrier.frontCheckTransform->Add<BoxCollider>([&](BoxCollider& box) {
        box.SetSize(own.WorldShape().halfSize * 2.0f);
        box.SetCenter(kUp * centerHeight);
        box.material = carrier.myCollider->material;
    });
    own.SetEnabled(false);
    return standIn;
}

void SwapOutStandIn(SceneObject& item, Collider& own, Ref<BoxCollider> standIn) {
    if (standIn) standIn->Remove();
    own.SetEnabled(true);
    BringToRest(item);
}

void BringToRest(SceneObject& item) {
    if (const Ref<Rigidbody> body = item.Get<Rigidbody>()) body->velocity = body->angularVelocity = {};
}

}  // namespace Tarnwick
