#pragma once

#include "engine/base/curve.h"
#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// Flies from a burst mushroom in an arc, and grows a new one where it comes down.
class MushroomSpore : public Component, public ContactListener {
public:
    Ref<Collider> myCollider;  ///< A trigger, which is on while it falls.
    float heightMin = 2;
    float heightMax = 3;
    float distanceMin = 1;
    float distanceMax = 3;
    float travelTime = 2;
    int numTriesToPlace = 3;
    Curve riseFallCurve;

    static void Describe(Description<MushroomSpore>& self);

private:
    void OnStart() override { Run(Fly()); }
    void OnTriggerEnter(Collider& other) override;

    Sequence Fly();
    std::optional<Vec3> PickDestination() const;
    void Land(Vec3 destination) const;

    bool collidedMidAir = false;
};

}  // namespace Tarnwick
