/*
 * A written reference is followed step by step from the owner to an object. The first plain name
 * is searched for widely, later ones only among direct children. Failures gather in the reader's
 * problems until they are logged.
 */
#include "engine/scene/scene_reader.h"

#include "engine/base/text.h"
#include "engine/scene/component.h"

namespace Engine {

Ref<SceneObject> SceneReader::Resolve(const Value& reference, bool (*fits)(SceneObject&)) {
    if (reference.IsNull()) return {};
    const std::string& path = reference.AsString();
    if (path.empty()) {
        Expected(reference, "the name of an object");
        return {};
    }

    Ref<SceneObject> found = owner;
    bool first = true;
    for (const std::string_view step : Split(path, '/')) {
        if (step.starts_with('@')) {
            found = Resources().Template(step.substr(1));
        } else if (step == "^") {
            while (found && !fits(*found)) found = found->Parent();
        } else if (step == "..") {
            found = found ? found->Parent() : nullptr;
        } else if (step != ".") {
            // Once a step finds nothing, plain names after it find nothing either.
            found = first ? Nearest(step) : found ? found->Find(step) : nullptr;
        }
        // Cleared by any step, so "./A" looks only among the owner's children.
        first = false;
    }
    if (!found) Report(reference, fmt::format("There is no {} '{}'.", path[0] == '@' ? "template" : "object", path));
    return found;
}

Ref<SceneObject> SceneReader::Nearest(std::string_view name) const {
    for (Ref<SceneObject> scope = owner; scope; scope = scope->Parent()) {
        // Descendants go before the scope itself: from a Lamp with a child Lamp, the name means
        // the child.
        if (const Ref<SceneObject> below = scope->FindBelow(name)) return below;
        if (scope->name == name) return scope;
    }
    for (const Ref<SceneObject>& root : roots) {
        if (root->name == name) return root;
    }
    for (const Ref<SceneObject>& root : roots) {
        if (const Ref<SceneObject> below = root->FindBelow(name)) return below;
    }
    return {};
}

void SceneReader::LogProblems() {
    // The exchange empties the list, so a second call doesn't log the same problems again.
    for (const std::string& problem : std::exchange(problems, {})) Log::Error("{}", problem);
}

}  // namespace Engine
