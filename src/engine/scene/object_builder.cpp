/*
 * Builds dormant objects from documents in two stages. Build creates the object tree and its
 * components, and lays the components' fields aside in `unlinked`; Link then reads those fields,
 * when every object they may refer to exists. One reader collects the problems of both stages and
 * logs them in Link, so each builder must be linked once its building is done.
 */
#include "engine/scene/object_builder.h"

#include "engine/scene/scenes.h"

namespace Engine {
namespace {

constexpr int kDeepestHierarchy = 64;

// Sources are kept in order of their keys, and the static inside the function lets them register
// during static initialisation.
std::map<std::string, ObjectSource::Expander>& ObjectSources() {
    static std::map<std::string, ObjectSource::Expander> sources;
    return sources;
}

}  // namespace

ObjectSource::ObjectSource(std::string key, Expander expand) {
    ObjectSources()[std::move(key)] = std::move(expand);
}

void ObjectBuilder::BuildRoots(const Value& document) {
    // A scene may build on another scene, so its bases come from that folder, whereas each object
    // in it looks for its bases among the templates.
    const Value whole = WithBases(document, "scenes", reader);
    for (const auto& [key, value] : whole.Members()) {
        if (!key.starts_with('/')) {
            reader.Report(value, fmt::format("A scene holds only objects; write '/{}' for one.", key));
        } else if (!value.IsNull()) {
            Build(key.substr(1), value, nullptr);
        }
    }
}

SceneObject& ObjectBuilder::Build(std::string name, const Value& document, SceneObject* parent) {
    SceneObject& object = SceneObject::CreateDormant(std::move(name), parent, &scene);
    if (!parent) reader.roots.push_back(&object);
    if (!document.IsMap()) reader.Expected(document, "an object in braces");
    // An object whose child builds on that same object would nest without end. The root has depth
    // 0, so 64 levels are filled in and an object below them is reported and left empty.
    if (depth == kDeepestHierarchy) {
        reader.Report(document, "This object contains itself.");
        return object;
    }

    Value whole = Expand(document);
    // Components and properties come first and children after. The component values moved out here
    // aren't read again, because the second loop looks only at keys with a slash.
    for (auto& [key, value] : whole.Members()) {
        if (value.IsNull()) continue;
        if (key[0] >= 'A' && key[0] <= 'Z') {
            AddComponent(object, key, std::move(value));
        } else if (key[0] != '/') {
            SetProperty(object, key, value);
        }
    }
    ++depth;
    for (const auto& [key, value] : whole.Members()) {
        if (key[0] == '/' && !value.IsNull()) Build(key.substr(1), value, &object);
    }
    --depth;
    return object;
}

Value ObjectBuilder::Expand(const Value& document) {
    Value whole = WithBases(document, "templates", reader);
    for (const auto& [key, expand] : ObjectSources()) {
        // Has to be a copy, since the member itself is removed next, lest SetProperty report it as
        // unknown.
        const Value name = whole[key];
        whole.Remove(key);
        if (name.IsNull()) continue;
        Value drawn = expand(name.AsString());
        if (drawn.IsNull()) reader.Expected(name, "the name of a " + key);
        // The object's own document wins over what was drawn: if the source gives a child `/Jaw`
        // and the document says `/Jaw: null`, Build skips that child. The result may in turn name
        // a source whose key comes later in the order.
        drawn.Override(whole);
        whole = std::move(drawn);
    }
    return whole;
}

void ObjectBuilder::SetProperty(SceneObject& object, const std::string& key, const Value& value) {
    if (key == "position") return ReadValue(object.localPosition, value, reader);
    if (key == "rotation") return ReadValue(object.localRotation, value, reader);
    if (key == "scale") return ReadValue(object.localScale, value, reader);
    if (key == "name") return ReadValue(object.name, value, reader);
    if (key == "tag") return ReadValue(object.tag, value, reader);
    if (key == "layer") return ReadValue(object.layer, value, reader);
    if (key == "active") return ReadValue(object.activeSelf, value, reader);
    reader.Report(value, fmt::format("An object has no '{}'.", key));
}

void ObjectBuilder::AddComponent(SceneObject& object, const std::string& key, Value fields) {
    const std::string className = fields.Find("class") ? fields["class"].AsString() : key;
    const auto& classes = ClassRegistry::Get().components;
    const auto found = classes.find(className);
    if (found == classes.end()) return reader.Report(fields, fmt::format("There is no component '{}'.", className));

    Component& component = object.AddDormant(*found->second);
    // These two keys belong to the builder rather than to the class's fields, so they are dealt
    // with and removed before the rest is kept for Link.
    if (const Value* enabled = fields.Find("enabled")) ReadValue(component.enabled, *enabled, reader);
    fields.Remove("class");
    fields.Remove("enabled");
    unlinked.push_back({&component, std::move(fields)});
}

void ObjectBuilder::Link() {
    // Reading a field may load a template, which uses a builder of its own and so leaves this list
    // alone.
    for (const auto& [component, fields] : unlinked) {
        reader.owner = &component->Object();
        component->Class().Read(component->Instance(), fields, reader);
    }
    // Runs after all fields are read, so that OnLoaded can rely on the other components' fields
    // too. The content checks likewise wait until every OnLoaded has run.
    for (const Unlinked& each : unlinked) Guarded(each.component, [&] { each.component->OnLoaded(); });
    if (Resources().checksContent) {
        for (const Unlinked& each : unlinked) {
            std::vector<std::string> faults;
            Guarded(each.component, [&] { each.component->CheckContent(faults); });
            // The fields were kept beside their component so that a fault can be reported at their
            // place in the document.
            for (const std::string& fault : faults) reader.Report(each.fields, fault);
        }
    }
    unlinked.clear();
    reader.LogProblems();
}

}  // namespace Engine
