#pragma once

#include "engine/window/window.h"
#include "shot/request.h"

namespace Shot {

/// Enters the named level as the game does, with a digger for each that the request places, lets them dig, drag or
/// stand for the frames asked for, and takes the game camera's picture. Saves go to a folder of its own, which is
/// removed afterwards. None if the level can't be entered.
std::optional<Image> ShootParty(ContentStore& content, Window& window, const Request& request);

}  // namespace Shot
