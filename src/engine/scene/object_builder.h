#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Turns scene and template documents into dormant objects: every object first, then the fields that link them.
///
///     base: Item  layer: Interact  position: [0 1 0]    // lower case: the object itself
///     Rigidbody { mass: 2 }                             // capitalised: a component
///     Lid { class: BoxCollider  enabled: false }        // `class` when the key isn't its class
///     /Flame { active: false }                          // a slash: a child
///     /Handle: null                                     // null drops what the base has
class ObjectBuilder {
public:
    explicit ObjectBuilder(Scene& scene) : scene(scene) {}

    /// A scene's document is the children of an object that isn't there.
    void BuildRoots(const Value& document);
    SceneObject& Build(std::string name, const Value& document, SceneObject* parent);
    /// Reads the components' fields and logs all problems.
    void Link();

private:
    struct Unlinked {
        Component* component;
        Value fields;
    };

    Value Expand(const Value& document);
    void SetProperty(SceneObject& object, const std::string& key, const Value& value);
    void AddComponent(SceneObject& object, const std::string& key, Value fields);

    Scene& scene;
    SceneReader reader;
    std::vector<Unlinked> unlinked;
    int depth = 0;
};

/// Lets an object's document draw components and children from elsewhere, as `model: Skull` does. What the document
/// says itself is laid over them. Defining one at namespace scope registers it.
struct ObjectSource {
    /// Gives the document for a name, or null if there is no such thing.
    using Expander = std::function<Value(std::string_view name)>;

    ObjectSource(std::string key, Expander expand);
};

}  // namespace Engine
