/*
 * The local pose is what an object stores; its world pose is worked out on demand and cached until
 * it or an ancestor moves. Setters in world space convert to the parent's space and end in
 * `SetLocalPose`, which refuses values that aren't finite and marks everything below as stale.
 */
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

/// Scales closer than this count as equal, so that changing parents again and again doesn't wear a scale down.
constexpr float kScaleTolerance = 1e-4f;

// An axis with divisor 0 keeps its value from `forZero`: (6, 4, 2) by (2, 0, 1) with zeros gives
// (3, 0, 2).
Vec3 Divide(Vec3 dividend, Vec3 divisor, Vec3 forZero) {
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0) forZero[axis] = dividend[axis] / divisor[axis];
    }
    return forZero;
}

}  // namespace

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    if (position == localPosition && rotation == localRotation && scale == localScale) return;
    if (!IsFinite(position) || !IsFinite(rotation) || !IsFinite(scale)) {
        return Log::Error(*this, "A pose that is not finite was refused.");
    }
    localPosition = position;
    // A rotation of nearly unit length is kept bit for bit, so setting it again counts as no
    // change.
    localRotation = std::abs(dot(rotation, rotation) - 1) < 1e-5f ? rotation : glm::normalize(rotation);
    localScale = scale;
    NoteMoved();
}

void SceneObject::NoteMoved() {
    // Comes before the hooks, so that one reading this object's pose gets the new one.
    worldPoseIsStale = true;
    for (const auto& component : components) {
        if (component->live && component->type->Has(Hook::Moved)) component->OnMoved();
    }
    for (const auto& child : children) child->NoteMoved();
}

const SceneObject::Pose& SceneObject::WorldPose() const {
    if (worldPoseIsStale) {
        worldPose = {Compose(localPosition, localRotation, localScale), localRotation};
        // Asking the parent refreshes stale ancestors first. Rotation is kept apart because the
        // matrix also contains scale.
        if (parent) worldPose = {parent->Matrix() * worldPose.matrix, parent->Rotation() * localRotation};
        worldPoseIsStale = false;
    }
    return worldPose;
}

Vec3 SceneObject::WorldScale() const {
    if (!parent) return localScale;
    const Mat3 axes(Matrix());
    // Projecting on the rotated axes keeps the sign: a root-level mirror of -2 stays -2 below,
    // where a length would give 2.
    return {dot(axes[0], Right()), dot(axes[1], Up()), dot(axes[2], Forward())};
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in that order: at x 10 with scale 2 and no rotation, 16
    // becomes 3.
    return Divide(Inverse(localRotation) * (inParent - localPosition), localScale, Vec3(0));
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

void SceneObject::SetRotation(Quat value) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    if (!parent) return SetLocalPose(position, rotation, localScale);
    // Set together, so that the hooks run once for both.
    SetLocalPose(parent->ToLocal(position), Inverse(parent->Rotation()) * rotation, localScale);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    if (Normalized(point - Position()) != Vec3(0)) SetRotation(LookRotation(point - Position(), up));
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent == parent) return;
    if (newParent && newParent->IsWithin(*this)) return Log::Error(*this, "An object can't be put below itself.");
    if (IsTemplate() || (newParent && newParent->IsTemplate())) {
        return Log::Error(*this, "A template's hierarchy can't be changed.");
    }

    // Read before the move, after which these would be relative to the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Scene* home = GetScene().Get();
    // Matters only for a new root: a kept one goes to the kept scene, and one that isn't kept
    // leaves that scene for the active one.
    if (kept || home == &Scenes().Kept()) home = kept ? &Scenes().Kept() : Scenes().Active().Get();
    Attach(Detach(), newParent.Get(), home);
    // Needed even before `SetPose`, which does nothing if the local values happen to stay the
    // same.
    NoteMoved();

    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        if (Distance(WorldScale(), scale) > kScaleTolerance) {
            // With a wanted scale of 2, a local scale of 2 and a parent of scale 4, the world
            // scale is 8, so the local one becomes 2 * 2 / 8 = 0.5.
            SetLocalScale(Divide(scale * localScale, WorldScale(), scale));
        }
    }
    for (const Ref<Component>& component : GetAllInChildren()) {
        if (component && component->live) component->OnReparented();
    }
    RefreshActivity();
}

}  // namespace Engine
