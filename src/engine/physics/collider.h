#pragma once

#include "engine/physics/rigidbody.h"

namespace Engine {

namespace Bullet {
class Solid;
}

/// A surface. Two that touch have the geometric mean of their frictions and the greater bounciness.
struct PhysicsMaterial : Resource {
    float friction = 0.6f;
    float bounciness = 0;

    static void Describe(Description<PhysicsMaterial>& self);
};

/// A collider's form in world units, about its own centre and axes.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    Vec3 halfSize;
    int axis = 1;                                ///< Along which a capsule lies.
    std::shared_ptr<std::vector<Vec3>> corners;  ///< Of a mesh, three for each triangle.

    static Shape Sphere(float radius) { return {Kind::Sphere, Vec3(radius)}; }
    /// `height` includes the caps.
    static Shape Capsule(float radius, float height, int axis = 1);
};

/// What can be hit, found by a query or, as a trigger, entered. It belongs to the nearest body on or above its object;
/// without one it is static, yet may be moved by its transform.
class Collider : public Component {
public:
    Asset<PhysicsMaterial> material;

    ~Collider() override;
    static void Describe(Description<Collider>& self);

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    /// In its object's space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

    Ref<Rigidbody> AttachedBody() const { return Object().GetInParents<Rigidbody>(); }
    /// The object of its body, or else its own.
    Ref<SceneObject> BodyObject() const;
    Vec3 WorldCenter() const { return Object().ToWorld(center); }
    /// Also of a disabled collider and of a template's.
    Bounds WorldBounds() const;
    Vec3 ClosestPointOnBounds(Vec3 point) const;
    virtual Shape WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override { Changed(); }
    void OnLayerChanged() override { Changed(); }
    void OnFieldsChanged() override { OnMoved(); }

protected:
    Collider();
    bool IsRemovedAtOnce() const override { return true; }

private:
    friend class Rigidbody;
    friend class Bullet::Solid;

    void Changed();

    bool isTrigger = false;
    Vec3 center;
    std::unique_ptr<Bullet::Solid> solid;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Description<BoxCollider>& self);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);
    Shape WorldShape() const override;

private:
    Vec3 size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(Description<SphereCollider>& self);

    float Radius() const { return radius; }
    void SetRadius(float value);
    Shape WorldShape() const override;

private:
    float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Description<CapsuleCollider>& self);

    float Radius() const { return radius; }
    float Height() const { return height; }
    Shape WorldShape() const override;

private:
    float radius = 0.5f;
    float height = 2;  ///< With the caps.
    Axis direction = Axis::Y;
};

/// Triangles without thickness, always static. For anything that things rest or slide on, boxes are faster and safer.
class MeshCollider final : public Collider {
public:
    /// Three corners for each triangle, in the object's space.
    void SetTriangles(std::vector<Vec3> value);
    Shape WorldShape() const override;

private:
    std::vector<Vec3> corners;
};

}  // namespace Engine
