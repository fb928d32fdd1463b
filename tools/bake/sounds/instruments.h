#pragma once

#include "bake/sounds/synthesis.h"

namespace Bake::Sounds {

enum class Instrument { marimba, kalimba, bell, harp, bass, pad, flute, drum, block, brush, shaker };

/// One note with a peak of 1. What is struck rings on however briefly it is held.
Signal PlayNote(Instrument instrument, float hertz, float held, RandomSource& random);

}  // namespace Bake::Sounds
