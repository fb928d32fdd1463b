/*
 * Sizes colliders for the world and passes their changes on to the simulation. While enabled, a
 * collider owns a Solid; the setters store their value first and then mark that Solid as moved or
 * changed, and it catches up at the next query or step. WorldShape works from the object's current
 * scale whenever it is called, so no scaled size is stored that could go stale.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet/solid.h"

namespace Engine {

void PhysicsMaterial::Describe(Description<PhysicsMaterial>& self) {
    self.Field("friction", &PhysicsMaterial::friction);
    self.Field("bounciness", &PhysicsMaterial::bounciness);
}

// A height below the diameter leaves a sphere: radius 0.5 and height 0.6 keep 0.5 along the axis,
// not 0.3. `axis` is used as an index and must be 0 to 2.
Shape Shape::Capsule(float radius, float height, int axis) {
    Shape shape{Kind::Capsule, Vec3(radius), axis};
    shape.halfSize[axis] = std::max(radius, height / 2);
    return shape;
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Description<Collider>& self) {
    self.Field("isTrigger", &Collider::isTrigger);
    self.Field("center", &Collider::center);
    self.Field("material", &Collider::material);
}

void Collider::OnEnable() {
    solid = std::make_unique<Bullet::Solid>(*this);
}

void Collider::OnDisable() {
    solid.reset();
}

void Collider::OnMoved() {
    if (solid) solid->NoteMoved();
}

void Collider::Changed() {
    if (solid) solid->NoteChanged();
}

void Collider::SetTrigger(bool value) {
    isTrigger = value;
    Changed();
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    OnMoved();
}

Ref<SceneObject> Collider::BodyObject() const {
    const Ref<Rigidbody> body = AttachedBody();
    return body ? &body->Object() : &Object();
}

// Builds its own geometry instead of asking the Solid, which a disabled collider lacks and which
// may lag behind. Each call pays for that, and for a mesh it copies all the corners.
Bounds Collider::WorldBounds() const {
    const Bullet::Geometry geometry(WorldShape());
    const btDbvtVolume volume = geometry.VolumeAt(Bullet::Pose(WorldCenter(), Object().Rotation()));
    return {Bullet::From(volume.Mins()), Bullet::From(volume.Maxs())};
}

// A point inside the bounds comes back unchanged. The result may lie off the collider's real
// surface, as at the corners round a sphere.
Vec3 Collider::ClosestPointOnBounds(Vec3 point) const {
    const Bounds bounds = WorldBounds();
    return glm::clamp(point, bounds.min, bounds.max);
}

void BoxCollider::Describe(Description<BoxCollider>& self) {
    self.Base<Collider>();
    self.Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    OnMoved();
}

Shape BoxCollider::WorldShape() const {
    // A mirroring scale must not make the half size negative: size 2 at scale -3 gives 3.
    return {Shape::Kind::Box, glm::abs(size * Object().WorldScale()) * 0.5f};
}

void SphereCollider::Describe(Description<SphereCollider>& self) {
    self.Base<Collider>();
    self.Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    OnMoved();
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    // A sphere can't be stretched, so the largest scale counts: radius 0.5 at scale (1, 2, 3)
    // becomes 1.5.
    return Shape::Sphere(radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Description<CapsuleCollider>& self) {
    self.Base<Collider>();
    self.Field("radius", &CapsuleCollider::radius);
    self.Field("height", &CapsuleCollider::height);
    self.Field("direction", &CapsuleCollider::direction);
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    const int axis = Clamp(static_cast<int>(direction), 0, 2);
    // The two axes across the capsule share one radius, so the larger scale wins. With radius 0.5,
    // height 2, direction Y and scale (1, 3, 2), the radius is 1 and the height 6.
    return Shape::Capsule(radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]), height * scale[axis], axis);
}

void MeshCollider::SetTriangles(std::vector<Vec3> value) {
    corners = std::move(value);
    OnMoved();
}

Shape MeshCollider::WorldShape() const {
    // Scales a copy, as `corners` must stay in the object's space for the next call.
    auto scaled = std::make_shared<std::vector<Vec3>>(corners);
    const Vec3 scale = Object().WorldScale();
    for (Vec3& corner : *scaled) corner *= scale;
    return {.kind = Shape::Kind::Mesh, .corners = scaled};
}

}  // namespace Engine

template class Registered<Engine::PhysicsMaterial>;
template class Registered<Engine::BoxCollider>;
template class Registered<Engine::SphereCollider>;
template class Registered<Engine::CapsuleCollider>;
