/*
 * Writes a model as a binary glTF file, a JSON chunk followed by an optional chunk of vertex and
 * index data. Nodes pull in their meshes, meshes their materials and accessors, and accessors
 * append to the one buffer while entering themselves in the JSON lists. Entries refer to each
 * other by list index, so whatever is referred to is added first, except child nodes, whose
 * indices are known beforehand. The buffer's length and the JSON text can be written only after
 * all nodes.
 */
#include <meshoptimizer.h>

#include "bake/models/model.h"
#include "engine/base/notation.h"

namespace Bake {
namespace {

constexpr int kFloat = 5126, kUnsignedInt = 5125;
constexpr int kVertexBuffer = 34962, kIndexBuffer = 34963;
// Mirrors x on the way from the model's space to that of glTF. Positions, rotations and surfaces
// all have to go through it, or meshes would part from their nodes.
const Vec3 kOtherHand{-1, 1, 1};

Value MapOf(std::vector<Value::Member> members) {
    Value map = Value::Map();
    map.Members() = std::move(members);
    return map;
}

Value ListOf(Vec3 vector) {
    return Value::List({vector.x, vector.y, vector.z});
}

template <class T>
void AppendBytes(std::string& bytes, const T& plain) {
    // Copies the bytes as they lie in memory. glTF is little-endian, so this relies on a host that
    // is too.
    bytes.append(reinterpret_cast<const char*>(&plain), sizeof plain);
}

void AppendChunk(std::string& file, std::string_view type, std::string bytes, char padding) {
    // glTF wants chunks to end on a multiple of four, so 5 bytes become 8. The length written next
    // includes the padding, which is spaces for JSON and zeros for binary data.
    bytes.resize((bytes.size() + 3) / 4 * 4, padding);
    AppendBytes(file, static_cast<uint32_t>(bytes.size()));
    file.append(type).append(bytes);
}

class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : model(model) {}

    std::string Write() {
        json.Add("asset", MapOf({{"version", "2.0"}}));
        json.Add("scene", 0);
        Add("scenes", MapOf({{"nodes", ChildrenOf(Model::kNoParent)}}));
        // Nodes are added in the model's order and nowhere else, so a node's index in the model is
        // also its index in the file. The child lists rely on this.
        for (size_t i = 0; i < model.nodes.size(); ++i) AddNode(model.nodes[i], ChildrenOf(static_cast<int>(i)));
        if (!buffer.empty()) Add("buffers", MapOf({{"byteLength", static_cast<int>(buffer.size())}}));

        std::string chunks;
        AppendChunk(chunks, "JSON", WriteJson(json), ' ');
        // The length of 4 takes in the terminating zero, because a chunk type has four bytes.
        if (!buffer.empty()) AppendChunk(chunks, {"BIN", 4}, buffer, '\0');
        constexpr uint32_t kVersion = 2, kHeaderSize = 12;
        std::string file = "glTF";
        AppendBytes(file, kVersion);
        // The total covers the header of 12 bytes and the chunks with their own headers and
        // padding.
        AppendBytes(file, static_cast<uint32_t>(kHeaderSize + chunks.size()));
        return file + chunks;
    }

private:
    /// Appends to one of the document's lists and returns the index there.
    int Add(const std::string& listName, Value entry) {
        // Lists appear with their first entry, so one that stays empty is left out, as glTF
        // requires.
        Value& list = json.Find(listName) ? *json.Find(listName) : json.Add(listName, Value::List());
        list.Append(std::move(entry));
        return static_cast<int>(list.Size()) - 1;
    }

    // With `kNoParent` this gives the roots of the scene.
    Value ChildrenOf(int parent) const {
        Value children = Value::List();
        for (size_t i = 0; i < model.nodes.size(); ++i) {
            if (model.nodes[i].parent == parent) children.Append(static_cast<int>(i));
        }
        return children;
    }

    void AddNode(const Model::Node& node, Value children) {
        Vec3 position = node.position;
        Quat turn = node.rotation;
        if (node.parent != Model::kNoParent) {
            const Model::Node& parent = model.nodes[node.parent];
            // Poses are stored in the model's space, but glTF wants them relative to the parent. A
            // node at x = 5 under an unturned parent at x = 2 gets 3, which is written as -3.
            position = Inverse(parent.rotation) * (position - parent.position);
            turn = Inverse(parent.rotation) * turn;
        }
        // Mirroring x reverses turns about y and z but not those about x, hence the signs in the
        // rotation.
        Value entry = MapOf({{"name", node.name},
                             {"translation", ListOf(position * kOtherHand)},
                             {"rotation", Value::List({turn.x, -turn.y, -turn.z, turn.w})}});
        if (children.Size() > 0) entry.Add("children", std::move(children));
        if (!node.surface.empty()) entry.Add("mesh", AddMesh(node));
        Add("nodes", std::move(entry));
    }

    int AddMesh(const Model::Node& node) {
        struct Batch {
            std::vector<Corner> corners;
            bool hasUvs = false;
        };
        Surface surface = node.surface;
        // Read from right to left: out of the model's space into the node's own, then mirrored.
        // The node has no scale, so its size stays in the vertices.
        Transform(surface, Compose({}, {}, kOtherHand) * glm::inverse(Compose(node.position, node.rotation, Vec3(1))));
        // One primitive per material. The map is sorted by name, so the order in the file doesn't
        // depend on the order of the faces.
        std::map<std::string, Batch> batches;
        for (const Face& face : surface) {
            const Look& look = model.looks[face.look];
            Batch& batch = batches[look.material];
            batch.corners.insert(batch.corners.end(), face.corners.begin(), face.corners.end());
            // One face with texture coordinates is enough to have them written for the whole
            // batch.
            batch.hasUvs |= look.hasOwnUvs || look.uvScale != 0;
        }
        Value primitives = Value::List();
        for (const auto& [material, batch] : batches) {
            // Nodes with the same material share one entry in the file.
            if (!materials.contains(material)) materials[material] = Add("materials", MapOf({{"name", material}}));
            Value primitive = Primitive(batch.corners, batch.hasUvs);
            primitive.Add("material", materials[material]);
            primitives.Append(std::move(primitive));
        }
        return Add("meshes", MapOf({{"name", node.name}, {"primitives", std::move(primitives)}}));
    }

    Value Primitive(const std::vector<Corner>& corners, bool hasUvs) {
        const size_t count = corners.size();
        std::vector<unsigned> indices(count);
        // The call fills `indices` and returns the number of distinct corners, which sizes
        // `vertices`. As the input has no indices of its own, the remap table serves directly as
        // the index buffer. Corners merge only if all their bytes match, so creases and colour
        // borders keep separate vertices.
        std::vector<Corner> vertices(
            meshopt_generateVertexRemap(indices.data(), nullptr, count, corners.data(), count, sizeof(Corner)));
        meshopt_remapVertexBuffer(vertices.data(), corners.data(), count, sizeof(Corner), indices.data());
        meshopt_optimizeVertexCache(indices.data(), indices.data(), count, vertices.size());

        // Starts from the first vertex, so the batch must not be empty; batches are made from
        // faces, which ensures that. glTF requires these limits for positions.
        Bounds bounds{vertices[0].position, vertices[0].position};
        for (const Corner& vertex : vertices) bounds.Include(vertex.position);
        Value positions = Accessor(vertices, &Corner::position, "VEC3");
        positions.Add("min", ListOf(bounds.min));
        positions.Add("max", ListOf(bounds.max));
        Value attributes = MapOf({{"POSITION", Add("accessors", positions)},
                                  {"NORMAL", Add("accessors", Accessor(vertices, &Corner::normal, "VEC3"))},
                                  {"COLOR_0", Add("accessors", Accessor(vertices, &Corner::color, "VEC4"))}});
        if (hasUvs) attributes.Add("TEXCOORD_0", Add("accessors", Accessor(vertices, &Corner::uv, "VEC2")));
        return MapOf(
            {{"attributes", attributes}, {"indices", Add("accessors", Accessor(indices, std::identity(), "SCALAR"))}});
    }

    /// Stores one member of each element in the buffer.
    template <class Element, class Member>
    Value Accessor(const std::vector<Element>& elements, Member member, std::string_view type) {
        constexpr bool kIsIndex = std::is_integral_v<Element>;
        // Everything appended consists of four-byte numbers, so each start is aligned as glTF
        // demands.
        const int start = static_cast<int>(buffer.size());
        // A member pointer picks a field of a corner, while `std::identity` passes an index
        // through. Values are packed tightly, so the view needs no stride.
        for (const Element& element : elements) AppendBytes(buffer, std::invoke(member, element));
        const int view = Add("bufferViews", MapOf({{"buffer", 0},
                                                   {"byteOffset", start},
                                                   {"byteLength", static_cast<int>(buffer.size()) - start},
                                                   {"target", kIsIndex ? kIndexBuffer : kVertexBuffer}}));
        return MapOf({{"bufferView", view},
                      {"componentType", kIsIndex ? kUnsignedInt : kFloat},
                      {"count", static_cast<int>(elements.size())},
                      {"type", type}});
    }

    const Model& model;
    Value json = Value::Map();
    std::string buffer;
    std::map<std::string, int> materials;
};

}  // namespace

std::string WriteGlb(const Model& model) {
    return GlbWriter(model).Write();
}

}  // namespace Bake
