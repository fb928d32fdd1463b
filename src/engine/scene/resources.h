#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/world.h"

namespace Engine {

/// Templates and resources by name, each loaded once, on first use. An unknown name gives none and logs nothing.
class ResourceService : public Service {
public:
    /// A template reads like an object but is never active.
    Ref<SceneObject> Template(std::string_view name);
    /// The entry "text/<name>.json" or "text/<name>.txt".
    std::optional<std::string> Text(std::string_view name) const;

    template <class T>
    Asset<T> Find(std::string_view name) {
        if constexpr (requires { T::Load(name); }) {
            std::shared_ptr<Resource>& kept = Slot(T::kFolder, name);
            if (!kept && (kept = T::Load(name))) kept->name = name;
            return std::dynamic_pointer_cast<T>(kept);
        } else {
            return std::dynamic_pointer_cast<T>(FindDescribed(name, ResourceClassOf<T>()));
        }
    }

    /// `type` gives the folder, and the class unless the document names one.
    std::shared_ptr<Resource> FindDescribed(std::string_view name, const ResourceClass& type);
    /// A data asset of whichever class its document names. None if there is no such document, or it names no class.
    std::shared_ptr<Resource> FindData(std::string_view name);
    /// What a data asset holds, written as content would write it: "Name" is all of it, "Name.field" one field, and
    /// further dots go further in. None, after a report to `reader` about `path`, if there is no such data or field.
    Value DataValue(const Value& path, Reader& reader);
    /// A nameless resource from fields in braces.
    std::shared_ptr<Resource> Make(const Value& fields, const ResourceClass& type, Reader& reader);

    /// While set, everything that loads is also asked to check its fields.
    bool checksContent = false;

private:
    std::shared_ptr<Resource>& Slot(std::string_view folder, std::string_view name);
    void Build(std::shared_ptr<Resource>& resource, std::string_view name, const Value& document,
               const ResourceClass& type, Reader& reader) const;

    std::map<std::string, Ref<SceneObject>, std::less<>> templates;
    std::map<std::string, std::shared_ptr<Resource>> resources;
};

inline ResourceService& Resources() {
    return World::Current().Get<ResourceService>();
}

/// The document laid over the chain of documents in `folder` that its `base:` names.
Value WithBases(const Value& document, std::string_view folder, Reader& reader);

template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& target, const Value& value, Reader& reader) {
        target = value.IsString() ? Resources().Find<T>(value.AsString()) : nullptr;
        if constexpr (Described<T>) {
            if (value.IsMap())
                target = std::dynamic_pointer_cast<T>(Resources().Make(value, ResourceClassOf<T>(), reader));
        }
        if (!target && !value.IsNull()) reader.Expected(value, "the name of a " + NameOf(typeid(T)));
    }
};

}  // namespace Engine
