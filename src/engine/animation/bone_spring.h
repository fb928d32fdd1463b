#pragma once

#include "engine/animation/bent_bone.h"
#include "engine/scene/component.h"

namespace Engine {

/// Lets its object trail and wobble behind the pose that clips give it, as hair and cloth do.
class BoneSpring : public Component {
public:
    Vec3 tip{0, -0.2f, 0};  ///< The point that swings, in the object's space.
    float stiffness = 150;  ///< Acceleration for each unit that the tip is out of place.
    float damping = 9;
    float maxAngle = 40;
    int updateRate = 60;  ///< Least steps a second.

    static void Describe(Description<BoneSpring>& spring);

    void OnEnable() override;
    void OnFrame() override { bone.Unbend(); }
    void OnLateFrame() override;
    void OnDisable() override { bone.Unbend(); }

private:
    BentBone bone;
    std::optional<Vec3> swungTip;
    Vec3 velocity{0};
};

}  // namespace Engine
