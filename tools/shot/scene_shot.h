#pragma once

#include "engine/window/window.h"
#include "shot/request.h"

namespace Shot {

/// Loads the named scene, runs it for a moment and takes its picture. A scene that the game reaches only through its
/// managers gets them first, with saves in a folder of its own. None if they can't be brought up.
std::optional<Image> ShootScene(ContentStore& content, Window& window, const Request& request);

}  // namespace Shot
