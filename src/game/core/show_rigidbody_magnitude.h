#pragma once

#include "engine/physics/rigidbody.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// Keeps the speed of its object's body where a developer can read it.
class ShowRigidbodyMagnitude : public Component {
public:
    float magnitude = 0;  ///< Units a second, at the last physics step.

private:
    void OnCreate() override;
    void OnStep() override;

    Ref<Rigidbody> rb;
};

}  // namespace Tarnwick
