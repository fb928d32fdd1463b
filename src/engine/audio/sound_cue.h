#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/maths.h"

namespace Engine {

/// What the game has asked to hear.
struct SoundCue {
    std::string path;
    std::optional<Vec3> position;
    std::map<std::string, float> parameters;

    float Parameter(const std::string& name) const { return parameters.contains(name) ? parameters.at(name) : 0; }
};

}  // namespace Engine
