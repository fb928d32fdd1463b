#pragma once

#include <string>

#include "bake/sounds/synthesis.h"

// The channels are of one length.
namespace Bake::Sounds {

std::string EncodeWav(const std::vector<Signal>& channels);
std::string EncodeOgg(const std::vector<Signal>& channels);

}  // namespace Bake::Sounds
