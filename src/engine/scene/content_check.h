#pragma once

#include <string>
#include <vector>

#include "engine/base/content_store.h"

namespace Engine {

/// Loads every scene, template and described resource into a world of its own, without running a hook, and gives each
/// mistake once, with its file and line.
std::vector<std::string> CheckAllContent(ContentStore& content);

}  // namespace Engine
