// How a player finds what is in front of them.

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

/// How far each ray is bent from forward to down. The steepest comes first, so what is nearest the feet wins.
constexpr float kRaySlopes[] = {0.9f, 0.8f, 0.7f};
constexpr float kHeldRaySlope = 0.75f;
// In heights of the capsule.
constexpr float kRayLength = 2;
constexpr float kHeldRayLength = 1.2f;

}  // namespace

/// The objects that may answer for what the rays hit, the likeliest first, each once.
std::vector<Ref<SceneObject>> PlayerBehaviour::ProbeInFront(LayerMask layers) const {
    const Vec3 forward = Object().Forward();
    const Vec3 origin = Position() + WithY(forward * myCollider->Radius(), myCollider->Height());
    std::vector<Ref<SceneObject>> candidates;
    for (const float slope : kRaySlopes) {
        const auto hit = Physics().Raycast(origin, Lerp(forward, -kUp, slope), myCollider->Height() * kRayLength,
                                           {layers, Triggers::Ignore});
        if (!hit) continue;
        SceneObject& struck = hit->collider->Object();
        // Rays that meet the same thing would only ask it again.
        for (const Ref<SceneObject>& each : {Ref<SceneObject>(&struck), struck.Root(), struck.Parent()}) {
            if (each && !Contains(candidates, each)) candidates.push_back(each);
        }
    }
    return candidates;
}

/// One ray that sees triggers too, which is how the thing in the player's own hands is found.
Ref<ICanUse> PlayerBehaviour::GetObjectInFrontUntouchable(LayerMask layers) const {
    const Vec3 forward = Object().Forward();
    const Vec3 origin = WithY(myCollider->WorldCenter() + forward * myCollider->Radius(), myCollider->Height());
    const auto hit =
        Physics().Raycast(origin, Lerp(forward, -kUp, kHeldRaySlope), myCollider->Height() * kHeldRayLength, layers);
    if (!hit) return {};
    const Ref<ICanUse> own = hit->collider->Get<ICanUse>();
    return own ? own : hit->collider->Object().Root()->Get<ICanUse>();
}

/// A thing is listed once for each of its colliders.
std::vector<Ref<ICanSweep>> PlayerBehaviour::GetSweepablesInFrontOfMe(LayerMask layers, float checkRadius) const {
    std::vector<Ref<ICanSweep>> found;
    for (const Ref<Collider>& collider :
         Physics().OverlapSphere(frontCheckTransform->Position(), checkRadius, layers)) {
        SceneObject& object = collider->Object();
        if (object.Root() == Object().Root()) continue;
        Ref<ICanSweep> sweepable = object.Get<ICanSweep>();
        if (!sweepable && object.Parent()) sweepable = object.Parent()->Get<ICanSweep>();
        if (sweepable) found.push_back(sweepable);
    }
    return found;
}

void PlayerBehaviour::ScanInFront() {
    // Both look along the same rays.
    const std::vector<Ref<SceneObject>> candidates = ProbeInFront(interactLayer);
    usableInFront = FirstOf<ICanUse>(candidates);
    const Ref<ICanTouch> touch = FirstOf<ICanTouch>(candidates);
    if (touch == touchInFront) return;
    if (touchInFront) touchInFront->OnTouchEnd(this);
    if (touch) touch->OnTouchStart(this);
    touchInFront = touch;
}

}  // namespace Tarnwick
