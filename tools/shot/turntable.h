#pragma once

#include "engine/window/window.h"
#include "shot/request.h"

namespace Shot {

/// A sheet with the named templates, models and meshes, each from a few sides. None if a name is unknown.
std::optional<Image> ShootTurntable(ContentStore& content, Window& window, const Request& request);

}  // namespace Shot
