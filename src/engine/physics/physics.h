#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/contact_listener.h"

namespace Engine {

namespace Bullet {
class Simulation;
}

enum class Triggers { Hit, Ignore };

/// What a query looks at.
struct QueryFilter {
    QueryFilter(LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit)
        : layers(layers), triggers(triggers) {}

    LayerMask layers;
    Triggers triggers;
};

struct Hit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Rigid bodies and queries. A query sees the moves, new colliders and switches of the same frame. Which layers meet is
/// in the data asset "Collisions".
class PhysicsService : public Service {
public:
    /// Whether bodies are drawn between their steps. It changes nothing but the picture.
    bool interpolates = false;

    PhysicsService();
    ~PhysicsService() override;

    Vec3 Gravity() const { return gravity; }
    void SetGravity(Vec3 value);

    /// A cast ignores the colliders that it starts in. `direction` needn't be a unit.
    std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float distance, QueryFilter filter = {});
    /// Nearest first.
    std::vector<Hit> RaycastAll(Vec3 origin, Vec3 direction, float distance, QueryFilter filter = {});
    std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, QueryFilter filter = {});
    std::optional<Hit> BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float distance,
                               QueryFilter filter = {});

    /// In the order in which the colliders were enabled. What merely touches doesn't overlap.
    std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
    std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {}, QueryFilter filter = {});
    /// The points are the centres of its caps.
    std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, QueryFilter filter = {});

    Bullet::Simulation& Simulation() { return *simulation; }
    /// Real seconds spent in the steps so far, joints, solver and contact hooks included: a counter for measuring.
    double SecondsStepping() const { return secondsStepping; }

private:
    void OnPhase(Phase phase) override;
    void Step();

    std::unique_ptr<Bullet::Simulation> simulation;
    Vec3 gravity{0, -9.8f, 0};
    double secondsStepping = 0;
};

inline PhysicsService& Physics() {
    return World::Current().Get<PhysicsService>();
}

}  // namespace Engine
