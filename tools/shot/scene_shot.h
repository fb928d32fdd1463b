#pragma once

#include "engine/window/window.h"
#include "shot/request.h"

namespace Shot {

/// Loads the named scene, runs it for a moment and takes its picture.
Image ShootScene(ContentStore& content, Window& window, const Request& request);

}  // namespace Shot
