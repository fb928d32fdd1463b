#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Lets a strap, a braid or a tail swing out behind when its root object turns.
class DragBehindJoint : public Component {
public:
    float rotationPower = 10;  ///< Degrees of swing for each degree that the root turns in a frame.
    float settleSpeed = 3;
    float tussleSpeed = 5;
    float maxRotation = 180;
    Vec3 rotDir;           ///< How much of the swing goes to each axis.
    bool additive = true;  ///< For a joint that a clip poses anew in every frame.

    static void Describe(Description<DragBehindJoint>& self);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Quat lastRotation;
    float targetRotationAmount = 0;
    Vec3 defaultRotation;
};

}  // namespace Tarnwick
