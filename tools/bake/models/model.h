#pragma once

#include "bake/models/look.h"

namespace Bake {

/// A meshed model. Everything in it, also a node's pose, is in the model's space.
struct Model {
    static constexpr int kNoParent = -1;

    struct Node {
        std::string name;
        int parent = kNoParent;
        Vec3 position;
        Quat rotation;
        int shadeGroup = 0;  ///< Only nodes of one group darken each other.
        Surface surface;
    };

    std::vector<Node> nodes;  ///< Parents come before their children.
    std::vector<Look> looks;
};

/// Darkens the corners that have other surfaces within `reach`, or a floor at the height `ground`.
void BakeOcclusion(Model& model, float reach, std::optional<float> ground);

/// Binary glTF, which is right-handed: x is negated.
std::string WriteGlb(const Model& model);

}  // namespace Bake
