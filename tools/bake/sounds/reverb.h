#pragma once

#include <array>

#include "bake/sounds/synthesis.h"

namespace Bake::Sounds {

/// The left and right echo of a dark room, about as loud as the sound, dying away in so many seconds.
std::array<Signal, 2> Reverberate(Signal sound, float seconds);

}  // namespace Bake::Sounds
