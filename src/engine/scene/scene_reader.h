#pragma once

#include "engine/base/codec.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Reads fields that may point at objects. Content writes a reference as
///
///     Head         the nearest object of that name: below the owner, else below its parent, and so on up to the scene
///     Body/Head    the same for "Body", then its child
///     .  ..  ../A  the owner, its parent, a sibling
///     ^            the owner or its nearest ancestor that has the wanted component
///     @Lamp        a template; inside Lamp itself this is an inner reference, which copies turn to themselves
///     null         none
class SceneReader : public Reader {
public:
    explicit SceneReader(SceneObject* owner = nullptr) : owner(owner) {}

    /// Reports a problem if there is no such object. `fits` decides for "^".
    Ref<SceneObject> Resolve(const Value& reference, bool (*fits)(SceneObject&));
    void LogProblems();

    SceneObject* owner;
    /// The roots that were built together with the owner.
    std::vector<Ref<SceneObject>> roots;

private:
    Ref<SceneObject> Nearest(std::string_view name) const;
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& target, const Value& value, Reader& reader) {
        auto* scene = dynamic_cast<SceneReader*>(&reader);
        if (!scene) return reader.Report(value, "Only scenes, templates and data assets can refer to objects.");
        const Ref<SceneObject> object = scene->Resolve(value, [](SceneObject& each) { return bool(On(each)); });
        target = object ? On(*object) : nullptr;
        if (object && !target) reader.Report(value, "'" + object->name + "' has no " + NameOf(typeid(T)) + ".");
    }

    static void Remap(Ref<T>& target, const CopyMap& copies) {
        if (Referent* copy = copies.CopyOf(target.Id())) target = dynamic_cast<T*>(copy);
    }

private:
    static Ref<T> On(SceneObject& object) {
        if constexpr (std::same_as<T, SceneObject>) {
            return &object;
        } else {
            return object.Get<T>();
        }
    }
};

}  // namespace Engine
