#pragma once

#include "engine/window/window.h"
#include "shot/request.h"

namespace Shot {

/// The templates together in the window. None unless all of them have widgets and no meshes.
std::optional<Image> ShootInterface(ContentStore& content, Window& window, const Request& request);

}  // namespace Shot
