#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"

namespace Engine::Gl {

/// What differs between the things of one draw call, as the vertex shader takes it.
struct Instance {
    std::array<Vec4, 3> placementRows;
    Vec4 tint;
    std::array<float, SurfaceShader::kInstanceNumbers> numbers{};

    bool operator==(const Instance&) const = default;
};

/// In the order of their drawing.
enum class Stage { Solid, Floor, Blended };

/// What the things of one draw call share.
struct Look {
    const Material* material;
    const SurfaceShader* shader;
    const Properties* overrides;  ///< Null unless it holds something that an instance can't.

    /// The override, else the material's value; null if the shader's default holds.
    const Properties::Entry* Find(std::string_view property) const;
};

/// One draw call.
struct Batch {
    Look look;
    const Mesh* mesh;  ///< Null for quads.
    int submesh;
    Stage stage;
    Blend blend;
    bool writesDepth;
    bool mirrored;
    bool receivesShadows;
    /// The most that one unit of the mesh measures on any instance: in world units, and in heights of the picture.
    float greatestScale;
    float greatestScreenScale;

    size_t firstInstance = 0;
    size_t instanceCount = 0;
    size_t firstVertex = 0;
    size_t vertexCount = 0;
};

/// A draw list sorted into as few draw calls as its order allows: solid things from near to far, so that hidden pixels
/// are never shaded, and blended things from far to near.
struct Batches {
    enum class Purpose { Picture, Shadow };

    static Batches From(const DrawList& list, ContentStore& content, Purpose purpose);

    std::vector<Batch> batches;
    std::vector<Instance> instances;
    std::vector<Vertex> quadVertices;
};

}  // namespace Engine::Gl
