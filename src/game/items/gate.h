#pragma once

#include "game/core/prelude.h"

namespace Engine {
class BoxCollider;
}

namespace Tarnwick {

/// The elevator's folding door. At 0 its bars are folded together and the way is free; at 1 they are drawn across it.
class Gate : public Component {
public:
    Vec3 spacingClosed{-0.05f, 0, 0};  ///< The local position of each joint at 0.
    Vec3 spacingOpen{-0.36f, 0, 0};    ///< And at 1.
    std::vector<Ref<SceneObject>> gateJoints;
    std::vector<Ref<BoxCollider>> gateColliders;
    Ref<SceneObject> lattice;  ///< The scissor links, modelled drawn out. They are squeezed along x with the bars.
    Vec3 colliderSizeClosed{0.13f, 2, 0.14f};
    Vec3 colliderSizeOpen{0.36f, 2, 0.14f};
    bool alwaysUpdate = false;  ///< It follows `gateTargetValue` by itself.
    float gateTargetValue = 0;
    float gateCurrentValue = 0;
    bool isEnabled = true;  ///< False locks it where it is.

    static void Describe(Description<Gate>& self);

    void SetGate(float percentOpen);

private:
    void OnCreate() override { gateCurrentValue = gateTargetValue; }
    void OnFrame() override;
};

}  // namespace Tarnwick
