/*
 * Turns the bytes of a binary glTF file into shapes and a tree of nodes. The JSON chunk describes
 * the content, and accessors point from it into the binary chunk that follows. The parser reads
 * meshes first, then nodes, then the scene's roots. A fault doesn't stop it: the reader notes a
 * `problem` and gives back something harmless, and at the end a model with a problem is swapped
 * for an empty one that carries only the message. Vertices and names are copied, so the result
 * doesn't depend on the bytes.
 */
#include "engine/render/model_file.h"

#include <cstring>
#include <numeric>

#include "engine/base/lists.h"
#include "engine/base/notation.h"

namespace Engine {
namespace {

constexpr size_t kFileHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr int kTriangleMode = 4;
constexpr int kUnsignedByte = 5121, kUnsignedShort = 5123, kUnsignedInt = 5125, kFloat = 5126;
constexpr std::string_view kDefaultMaterial = "Plain";
const Vec3 kMirror{-1, 1, 1};

template <class T>
T Load(const char* bytes) {
    T value;
    // Copied rather than cast, since a value in the file may lie at an address that its type isn't
    // aligned to.
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::string_view TakeChunk(std::string_view& bytes) {
    if (bytes.size() < kChunkHeaderSize) return {};
    // The header starts with the chunk's length; its type, in the other four bytes, isn't looked
    // at. `substr` stops at the end of the bytes, so a length that is too large gives a shorter
    // chunk and the removal below stays in range.
    const std::string_view chunk = bytes.substr(kChunkHeaderSize, Load<uint32_t>(bytes.data()));
    bytes.remove_prefix(kChunkHeaderSize + chunk.size());
    return chunk;
}

Vec4 Numbers(const Value& list, Vec4 numbers) {
    // The numbers passed in serve as defaults, one by one, for those the list lacks.
    for (int i = 0; i < 4; ++i) numbers[i] = list[i].AsFloat(numbers[i]);
    return numbers;
}

/// A typed window on the file's binary chunk.
struct Accessor {
    const char* first = nullptr;
    size_t count = 0;
    size_t stride = 0;
    int width = 0;
    int type = 0;

    uint32_t Whole(size_t index, int part = 0) const {
        const char* at = first + index * stride;
        if (type == kUnsignedByte) return Load<uint8_t>(at + part);
        return type == kUnsignedShort ? Load<uint16_t>(at + 2 * part) : Load<uint32_t>(at + 4 * part);
    }

    /// Parts that the file leaves out are 1.
    Vec4 Vector(size_t index) const {
        Vec4 vector(1);
        for (int part = 0; part < width; ++part) {
            // Whole numbers stand for fractions here: a byte of 255 becomes 1. A colour of three
            // parts keeps 1 as its fourth, fully open to the light.
            vector[part] = type == kFloat ? Load<float>(first + index * stride + 4 * part)
                                          : Whole(index, part) / (type == kUnsignedByte ? 255.0f : 65535.0f);
        }
        return vector;
    }
};

class ModelParser {
public:
    ModelParser(const Value& gltf, std::string_view binary) : gltf(gltf), binary(binary) {}

    ModelFile Parse() {
        // Shapes come before nodes, because `ReadNode` checks its shape index against them.
        for (const Value& mesh : gltf["meshes"].Items()) model.shapes.push_back(ReadShape(mesh));
        for (const Value& node : gltf["nodes"].Items()) model.nodes.push_back(ReadNode(node));
        model.roots = ClaimNodes(gltf["scenes"][gltf["scene"].AsInt()]["nodes"]);
        return model.problem.empty() ? std::move(model) : ModelFile{.problem = model.problem};
    }

private:
    Accessor Open(const Value& index) {
        // An attribute or index list may be left out, so this is no problem: the empty accessor
        // reads as an empty list.
        if (index.IsNull()) return {};
        const Value& accessor = gltf["accessors"][index.AsInt()];
        const Value& view = gltf["bufferViews"][accessor["bufferView"].AsInt(-1)];
        const int type = accessor["componentType"].AsInt();
        // "VEC3" is at index 2 and gives 3. An unknown name gives 0, which is refused below.
        const int width = 1 + IndexOf(std::array{"SCALAR", "VEC2", "VEC3", "VEC4"}, accessor["type"].AsString());
        const int64_t size = width * (type == kUnsignedByte ? 1 : type == kUnsignedShort ? 2 : 4);
        // A view without a stride holds its elements back to back.
        const int64_t stride = std::max<int64_t>(view["byteStride"].AsInt(), size);
        // Worked out in 64 bits, so that large numbers from the file can't wrap round and pass the
        // range check.
        const int64_t start = int64_t{view["byteOffset"].AsInt()} + accessor["byteOffset"].AsInt();
        const int64_t count = accessor["count"].AsInt();
        const bool known = width > 0 && Contains(std::array{kUnsignedByte, kUnsignedShort, kUnsignedInt, kFloat}, type);
        if (!known || view.IsNull() || start < 0 || count < 1 ||
            start + (count - 1) * stride + size > std::ssize(binary)) {
            model.problem = "an accessor is of an unknown type or lies outside the file";
            return {};
        }
        return {binary.data() + start, static_cast<size_t>(count), static_cast<size_t>(stride), width, type};
    }

    template <class T>
    std::vector<T> ReadValues(const Value& accessorIndex) {
        const Accessor accessor = Open(accessorIndex);
        std::vector<T> values(accessor.count);
        for (size_t i = 0; i < values.size(); ++i) values[i] = T(accessor.Vector(i));
        return values;
    }

    MeshData ReadPrimitive(const Value& primitive) {
        const Value& attributes = primitive["attributes"];
        MeshData data{ReadValues<Vec3>(attributes["POSITION"]), ReadValues<Vec3>(attributes["NORMAL"]),
                      ReadValues<Vec2>(attributes["TEXCOORD_0"]), ReadValues<Vec4>(attributes["COLOR_0"])};
        // glTF counts v from the top of the picture, the engine from the bottom: 0.25 becomes
        // 0.75.
        for (Vec2& uv : data.uvs) uv.y = 1 - uv.y;

        const Accessor indices = Open(primitive["indices"]);
        MeshData::Triangles& triangles =
            data.submeshes.emplace_back(indices.first ? indices.count : data.positions.size());
        // Without an index list the vertices are the corners in order: 0, 1, 2 is the first
        // triangle.
        for (uint32_t i = 0; i < triangles.size(); ++i) triangles[i] = indices.first ? indices.Whole(i) : i;

        // Checked here because `Append` looks up nothing in `positions` by index and would carry a
        // bad one along.
        if (primitive["mode"].AsInt(kTriangleMode) != kTriangleMode || !data.IsSound()) {
            model.problem = "a mesh is not made of whole triangles";
            return {};
        }
        if (data.normals.empty()) data.RecalculateNormals();
        return data;
    }

    ModelFile::Shape ReadShape(const Value& mesh) {
        MeshData data;
        std::vector<std::string> materials;
        for (const Value& primitive : mesh["primitives"].Items()) {
            // Each primitive becomes a submesh, numbered by the materials so far, which keeps the
            // two lists in step. `Append` also turns the mirrored triangles the right way out.
            data.Append(ReadPrimitive(primitive), Compose({}, {}, kMirror), materials.size());
            const std::string& name = gltf["materials"][primitive["material"].AsInt(-1)]["name"].AsString();
            materials.emplace_back(name.empty() ? kDefaultMaterial : name);
        }
        return {std::make_shared<const MeshData>(std::move(data)), std::move(materials)};
    }

    ModelFile::Node ReadNode(const Value& node) {
        const Vec4 rotation = Numbers(node["rotation"], {0, 0, 0, 1});
        const int shape = node["mesh"].AsInt(-1);
        return {.name = node["name"].AsString(),
                .position = Vec3(Numbers(node["translation"], Vec4(0))) * kMirror,
                .rotation = Quat(rotation.w, rotation.x, -rotation.y, -rotation.z),
                .scale = Numbers(node["scale"], Vec4(1)),
                .shape = HasIndex(model.shapes, shape) ? shape : -1,
                .children = ClaimNodes(node["children"])};
    }

    /// A node has one parent at most, which rules out a circle below the roots.
    std::vector<int> ClaimNodes(const Value& list) {
        std::vector<int> indices;
        for (const Value& item : list.Items()) {
            indices.push_back(item.AsInt(-1));
            // The claims are shared by all child lists and the roots, so a node listed twice, or
            // both as a root and as a child, is a problem.
            if (!HasIndex(gltf["nodes"].Items(), indices.back()) || !AddUnique(claimed, indices.back())) {
                model.problem = "its nodes do not form a tree";
            }
        }
        return indices;
    }

    // Only referred to, so the parsed JSON has to outlive the parser.
    const Value& gltf;
    std::string_view binary;
    ModelFile model;
    std::vector<int> claimed;
};

}  // namespace

std::shared_ptr<const ModelFile> ModelFile::Parse(std::string_view bytes) {
    const bool hasHeader = bytes.starts_with("glTF") && bytes.size() >= kFileHeaderSize;
    // Without the header all bytes are dropped, so there is no JSON to find and the file is
    // refused below.
    bytes.remove_prefix(hasHeader ? kFileHeaderSize : bytes.size());
    const std::optional<Value> gltf = ParseJson(TakeChunk(bytes));
    if (!gltf) return std::make_shared<ModelFile>(ModelFile{.problem = "it is not a binary glTF file"});
    // Taking the JSON chunk has moved `bytes` on, so this call takes the one after it.
    return std::make_shared<ModelFile>(ModelParser(*gltf, TakeChunk(bytes)).Parse());
}

const ModelFile::Shape* ModelFile::FindShape(std::string_view nodeName) const {
    if (nodeName.empty()) return shapes.empty() ? nullptr : &shapes.front();
    for (const Node& node : nodes) {
        // Nodes without a shape are passed over, so a later node of the same name can still match.
        if (node.name == nodeName && node.shape >= 0) return &shapes[node.shape];
    }
    return nullptr;
}

}  // namespace Engine
