/*
 * Turns the command line into a Request, or into nothing if a part of it doesn't fit. Parse walks
 * the arguments once and sorts them into flags, options with a value, the output and names. An
 * option's value becomes a list of numbers, and SetOption accepts it if their count and range suit
 * the option. There are no messages about what was wrong; the caller prints the usage for any
 * failure.
 */
#include "shot/request.h"

#include "engine/base/text.h"

namespace Shot {
namespace {

/// The numbers of "2", "55,180" or "640x360"; empty if one of them isn't one.
std::vector<float> NumbersIn(std::string_view text) {
    std::vector<float> numbers;
    // One separator is chosen for the whole text, whichever option it belongs to, so "640,360" and
    // "640x360" give the same two numbers.
    for (const std::string_view part : Split(text, HasText(text, "x") ? 'x' : ',')) {
        const std::optional<double> number = ParseNumber(part);
        // One bad part drops the numbers before it too. The empty list then fails every count that
        // SetOption asks for, so the option is refused.
        if (!number) return {};
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers;
}

std::optional<Request::Act> ActOf(std::string_view option) {
    if (option == "--stand") return Request::Act::Stand;
    if (option == "--dig") return Request::Act::Dig;
    if (option == "--drag") return Request::Act::Drag;
    return std::nullopt;
}

// Name, count and range are tested together. An option that fails one of them falls through to the
// last branch: "--zoom 0" matches nothing and gives false, just as an unknown option does.
bool SetOption(Request& request, std::string_view option, const std::vector<float>& numbers) {
    const bool one = numbers.size() == 1;
    const bool two = numbers.size() == 2;
    if (option == "--frames" && one) {
        // Counts below 1 are let through here; the level, map and scene pictures raise them to
        // their own least number.
        request.frames = RoundToInt(numbers[0]);
    } else if (option == "--quality" && one) {
        request.quality = RoundToInt(numbers[0]);
    } else if (option == "--zoom" && one && numbers[0] > 0) {
        request.zoom = numbers[0];
    } else if (option == "--size" && (one || two) && numbers.front() >= 1 && numbers.back() >= 1) {
        // With one number, front and back are the same, so "--size 640" asks for 640 by 640.
        // Testing for 1 before rounding keeps both sides at 1 pixel or more.
        request.size = Int2(RoundToInt(numbers.front()), RoundToInt(numbers.back()));
    } else if (option == "--view" && two) {
        request.views.emplace_back(numbers[0], numbers[1]);
    } else if (option == "--progress" && (one || two) && numbers.front() >= 0 && numbers.back() >= 0) {
        // One number fills both: "--progress 3" becomes (3, 3), so the players come from the
        // deepest level itself.
        request.progress = Int2(RoundToInt(numbers.front()), RoundToInt(numbers.back()));
    } else if (option == "--at" && two) {
        request.at = Vec2(numbers[0], numbers[1]);
    } else if (option == "--cave-in" && two) {
        request.caveIn = Vec2(numbers[0], numbers[1]);
    } else if (const auto act = ActOf(option); act && numbers.size() == 3) {
        // "--dig 4,7,90" adds a digger at (4, 7) who faces east and digs. The order of these
        // options is the order of the seats.
        request.diggers.push_back({{numbers[0], numbers[1]}, numbers[2], *act});
    } else {
        return false;
    }
    return true;
}

}  // namespace

const char* const Request::kUsage = R"(Usage: scripts/shot NAME... OUT.png [OPTIONS]

NAME is a scene, a template, a model ("model:Name" if a template has the name too) or a mesh ("Model/Node").
Templates, models and meshes stand on a floor of unit squares; several share one sheet.
Templates of the interface are shown as in the game, with their first control selected.

  --view PITCH,YAW   look from this side (yaw 0 looks north, 180 at a figure's face); may be repeated
  --apart            set a model's top-level nodes side by side
  --above            a scene: all of it, from straight above
  --at X,Z           a scene: look at this point as the game's camera would
  --zoom FACTOR      go nearer
  --frames COUNT     run so many frames first (a scene: 10, with diggers 90, else 0)
  --size WxH         of the picture, or of each one on a sheet
  --quality LEVEL    0 to 2
  --progress LEVEL   the map (scene Map), opened by the game with this level the deepest unlocked, counted from
                     the lab's 0; LEVEL,FROM has the players come from another

A level can be entered as the game does, with a digger for each of these, in the order of the players, and taken
through the game's own camera; its saved pieces and people are there too:

  --stand X,Z,YAW    a digger at that point, facing that way (0 is north, 90 east)
  --dig X,Z,YAW      one that swings at what is ahead of it
  --drag X,Z,YAW     one that takes hold of what is ahead of it and pulls it back
  --cave-in X,Z      the cave-in zone over that cell comes down as the frames begin
)";

// Later values replace earlier ones, except for names, views and diggers, which add up in the
// order given.
std::optional<Request> Request::Parse(std::span<const std::string_view> arguments) {
    Request request;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--above") {
            request.above = true;
        } else if (argument == "--apart") {
            request.apart = true;
        } else if (argument.starts_with("--")) {
            // The next argument is taken as the value whatever it looks like, so a negative
            // coordinate works. The test for the end has to come first, as it guards the reading
            // of arguments[i].
            if (++i == arguments.size() || !SetOption(request, argument, NumbersIn(arguments[i]))) return std::nullopt;
        } else if (argument.ends_with(".png")) {
            // The ending alone decides, so no subject can be named with ".png", and the last such
            // argument is the output.
            request.output = argument;
        } else {
            request.names.emplace_back(argument);
        }
    }
    if (request.names.empty() || request.output.empty()) return std::nullopt;
    return request;
}

}  // namespace Shot
