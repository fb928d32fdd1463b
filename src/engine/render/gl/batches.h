#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu.h"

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
    int submeshCount;  ///< Those that follow `submesh` are drawn with it, as one.
    Stage stage;
    Blend blend;
    bool writesDepth;
    bool mirrored;
    bool receivesShadows;
    /// The most that one unit of the mesh measures on any instance: in world units, and in heights of the picture.
    float greatestScale;
    float greatestScreenScale;
    /// Whether it may be drawn with the mesh's lighter stand-in. A merged mesh is already gathered as it is needed.
    bool thins = true;

    size_t firstInstance = 0;
    size_t instanceCount = 0;
    size_t firstVertex = 0;
    size_t vertexCount = 0;
};

/// The meshes into which renderers drawn together are merged, kept from one picture to the next: one is built again
/// only when its parts have changed. A picture's batches use them until the next picture's are made. Only the graphics
/// card keeps their vertices.
class MergedShapes {
public:
    explicit MergedShapes(Gpu& gpu) : gpu(gpu) {}

    /// Where and how a merged mesh is drawn.
    struct Key {
        /// A group of its own, or none for a group by name.
        const DrawnTogether* together;
        std::string with;
        int x;
        int z;
        const Material* material;
        const Properties* overrides;
        bool receivesShadows;
        int alike;  ///< Counts those that differ in what their instances carry.

        auto operator<=>(const Key&) const = default;
    };

    /// What a merged mesh is made of: the shape, where it was, the tint laid into its colours, and how much of its
    /// detail it took.
    struct Part {
        const MeshData* data;
        int submesh;
        Mat4 placement;
        Vec4 tint;
        Mesh::Detail detail;

        bool operator==(const Part&) const = default;
    };

    /// Whom the triangles of a merged mesh are to face; those that face away from them all are left out, as they would
    /// be culled once their corners had been worked out.
    struct Facing {
        Vec3 toLight{0};          ///< A shadow's: the way to the sun, whose view is orthographic.
        std::optional<Vec3> eye;  ///< A picture's from a point: any eye this near to it, give or take `kEyeRoom`.

        bool operator==(const Facing&) const = default;
    };
    static constexpr float kEyeRoom = 2.5f;

    /// Everything is gathered anew when the eye strays too far, or the light turns.
    Facing BeginPicture(const View& view, bool forShadow);
    /// The mesh of these parts, gathered anew if they differ from what it holds.
    Mesh& For(const Key& key, std::vector<Part> parts, const std::function<MeshData()>& gather);

private:
    /// Those unused for this many pictures are let go.
    static constexpr int kIdlePictures = 60;

    struct Slot {
        std::shared_ptr<Mesh> mesh;
        std::vector<Part> parts;
        int idle = 0;
    };

    Gpu& gpu;
    // Only looked into, never walked in an order that shows.
    std::map<Key, Slot> slots;
    Facing facing;
};

/// A draw list sorted into as few draw calls as its order allows: solid things from near to far, so that hidden pixels
/// are never shaded, and blended things from far to near.
struct Batches {
    enum class Purpose { Picture, Shadow };

    /// The most that a lighter stand-in may stray and still pass unseen, in heights of the picture.
    static float UnseenError(int quality, int pictureHeight);

    /// The least of a mesh's detail that strays less than `unseen` heights of the picture, for a mesh of which a unit
    /// measures `screenScale` of them at most. A picture takes the lighter stand-in or the whole; a shadow the lightest
    /// or the lighter.
    static Mesh::Detail DetailFor(const Mesh& mesh, int submesh, Purpose purpose, float screenScale, float unseen);

    /// Without `shapes`, nothing is merged. Merged parts take the detail that `DetailFor` gives them.
    static Batches From(const DrawList& list, ContentStore& content, Purpose purpose, MergedShapes* shapes = nullptr,
                        float unseen = 0);

    std::vector<Batch> batches;
    std::vector<Instance> instances;
    std::vector<Vertex> quadVertices;
};

}  // namespace Engine::Gl
