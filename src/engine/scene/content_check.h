#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/content_store.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// The roots that the check built for each scene, by the scene's name.
using CheckedScenes = std::map<std::string, std::vector<Ref<SceneObject>>>;

/// A rule that holds content to other content once all of it is loaded: a level to the data that names it, say. Make
/// one a constant at namespace scope, and the check runs it after every scene is built.
class ContentRule {
public:
    using Check = void (*)(ContentStore& content, const CheckedScenes& scenes, std::vector<std::string>& faults);

    explicit ContentRule(Check check);

private:
    friend std::vector<std::string> CheckAllContent(ContentStore& content);
    static std::vector<Check>& All();
};

/// Loads every scene, template and described resource into a world of its own, without running a hook, and gives each
/// mistake once, with its file and line. Then come the content rules.
std::vector<std::string> CheckAllContent(ContentStore& content);

}  // namespace Engine
