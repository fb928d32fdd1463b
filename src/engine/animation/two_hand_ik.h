#pragma once

#include "engine/animation/bent_bone.h"
#include "engine/scene/component.h"

namespace Engine {

/// Bends the arms "ArmL > ForearmL > HandL" and "ArmR > ForearmR > HandR" below its object so that the hands reach
/// their targets, or point at them if they are too far.
class TwoHandIK : public Component {
public:
    struct Hand {
        Vec3 target{0};  ///< In the world.
        float weight = 0;
    };

    Hand left;
    Hand right;
    float blendTime = 0.1f;             ///< Seconds that an arm takes to follow a change of weight.
    Vec3 elbowDirection{1, -1, -0.5f};  ///< Of the right arm, in the object's space; mirrored for the left.

    static void Describe(Description<TwoHandIK>& solver);

    void OnCreate() override;
    void OnFrame() override { Unbend(); }
    void OnLateFrame() override;
    void OnDisable() override { Unbend(); }
    void CheckContent(std::vector<std::string>& faults) const override;

private:
    struct Arm {
        BentBone upper;
        BentBone lower;
        Ref<SceneObject> hand;
        float weight = 0;
    };

    Arm FindArm(const std::string& side) const;
    void Reach(Arm& arm, const Hand& goal, Vec3 localElbowDirection) const;
    void Unbend();

    Arm leftArm;
    Arm rightArm;
};

}  // namespace Engine
