#pragma once

#include "engine/window/window.h"
#include "shot/request.h"

namespace Shot {

/// Enters the named level as the game does, with a digger for each that the request places, lets them dig, drag or
/// stand for the frames asked for, and takes the game camera's picture. Saves go to a folder of its own, which is
/// removed afterwards. None if the level can't be entered.
std::optional<Image> ShootParty(ContentStore& content, Window& window, const Request& request);

/// Opens the map as the game does, with saves that have reached the request's progress (the lab unless given), at the
/// level that the players came from, and takes its picture once the frames asked for have run. None if the map
/// doesn't open.
std::optional<Image> ShootMap(ContentStore& content, Window& window, const Request& request);

}  // namespace Shot
