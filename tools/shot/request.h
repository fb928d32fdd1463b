#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/maths.h"

namespace Shot {

using namespace Engine;

/// Of the game's camera.
inline constexpr float kGamePitch = 52;
inline constexpr float kGameFieldOfView = 38;
inline constexpr float kGameDistance = 11.5f;

/// What the command line asks for.
struct Request {
    static const char* const kUsage;

    enum class Act { Stand, Dig, Drag };
    /// One who joins a level's picture: where it stands, which way it faces (0 is north) and what it does there.
    struct Digger {
        Vec2 cell;
        float yaw = 0;
        Act act = Act::Stand;
    };

    /// None if the arguments make no sense.
    static std::optional<Request> Parse(std::span<const std::string_view> arguments);

    std::vector<std::string> names;
    std::string output;
    std::optional<Int2> size;
    std::optional<int> frames;
    int quality = 2;
    std::vector<Vec2> views;  ///< Pitch and yaw.
    float zoom = 1;
    bool apart = false;
    bool above = false;
    std::optional<Vec2> at;
    std::vector<Digger> diggers;
    std::optional<Vec2> caveIn;  ///< A cell of the level whose cave-in zone comes down as the frames begin.
    /// For the map: the deepest level unlocked, counted from the lab's 0, and the one that the players came from.
    std::optional<Int2> progress;
};

}  // namespace Shot
