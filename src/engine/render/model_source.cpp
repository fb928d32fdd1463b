/*
 * Lets content name a model as the source of an object. The model's node tree is rebuilt as nested
 * maps of object content, with a `MeshRenderer` wherever a node has a shape. The mesh names
 * written there are the ones that `FindShape` later takes apart, so the two have to agree.
 */
#include "engine/render/model_source.h"

#include "engine/scene/object_builder.h"

namespace Engine {
namespace {

/// A top-level node of this name stands for the object that names the model.
constexpr std::string_view kRootNode = "Root";

void AddChildren(Value& object, std::string_view modelName, const ModelFile& model, const std::vector<int>& nodes);

void AddContents(Value& object, std::string_view modelName, const ModelFile& model, const ModelFile::Node& node) {
    if (node.shape >= 0) {
        Value& renderer = object.Set("MeshRenderer", Value::Map());
        const bool isFirst = node.shape == 0;
        // The first shape goes by the model's name alone, since an empty node name finds it.
        // Others get the node's name too: "Crate/Lid".
        renderer.Add("mesh", isFirst ? std::string(modelName) : fmt::format("{}/{}", modelName, node.name));
    }
    AddChildren(object, modelName, model, node.children);
}

void AddChildren(Value& object, std::string_view modelName, const ModelFile& model, const std::vector<int>& nodes) {
    for (const int index : nodes) {
        const ModelFile::Node& node = model.nodes[index];
        // Comparing addresses tells the list of roots from any list of children, so a deeper node
        // of this name stays an ordinary child. The contents go straight into the object, and the
        // node's own position, rotation and scale are not used.
        if (node.name == kRootNode && &nodes == &model.roots) {
            AddContents(object, modelName, model, node);
            continue;
        }
        Value& child = object.Add("/" + node.name, Value::Map());
        child.Add("position", ToValue(node.position));
        child.Add("rotation", ToValue(node.rotation));
        child.Add("scale", ToValue(node.scale));
        AddContents(child, modelName, model, node);
    }
}

const ObjectSource kModels("model", [](std::string_view name) {
    const ModelFile* model = FindModel(name);
    if (!model) return Value();
    Value object = Value::Map();
    AddChildren(object, name, *model, model->roots);
    return object;
});

}  // namespace

const ModelFile* FindModel(std::string_view name) {
    const auto model =
        World::Current().Content().Decoded<ModelFile>(fmt::format("models/{}.glb", name), ModelFile::Parse);
    // Covers both a missing model, which gives null without an error line, and a usable one.
    if (!model || model->problem.empty()) return model.get();
    Log::Error("The model \"{}\" can't be used: {}.", name, model->problem);
    return nullptr;
}

const ModelFile::Shape* FindShape(std::string_view meshName) {
    const size_t slash = meshName.find('/');
    const ModelFile* model = FindModel(meshName.substr(0, slash));
    // Only the first slash divides, so a node's name may hold more of them. Without one, `substr`
    // above has taken the whole name as the model's.
    return model ? model->FindShape(slash == meshName.npos ? "" : meshName.substr(slash + 1)) : nullptr;
}

}  // namespace Engine
