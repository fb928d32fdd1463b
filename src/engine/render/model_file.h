#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh_data.h"

namespace Engine {

/// What a binary glTF file holds, mirrored in x into our left-handed space.
struct ModelFile {
    struct Shape {
        std::shared_ptr<const MeshData> data;
        std::vector<std::string> materials;  ///< One name a submesh.
    };

    struct Node {
        std::string name;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        int shape = -1;
        std::vector<int> children;
    };

    /// Never null: a file that can't be used gives an empty model with a `problem`.
    static std::shared_ptr<const ModelFile> Parse(std::string_view bytes);

    /// The shape of the node with this name; the first shape for an empty name.
    const Shape* FindShape(std::string_view nodeName) const;

    std::vector<Shape> shapes;
    std::vector<Node> nodes;
    std::vector<int> roots;
    std::string problem;
};

}  // namespace Engine
