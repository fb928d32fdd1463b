/*
 * Renders a scene offscreen into a video file. The encoder asks for one picture at a time, and
 * each request advances the world by one video frame, so the film's speed doesn't depend on how
 * long drawing takes.
 */
#include <cstdlib>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/video/video_encoder.h"
#include "engine/window/window.h"

using namespace Engine;

namespace {

constexpr float kLongestSeconds = 600;
constexpr std::string_view kUsage = "Usage: scripts/film SCENE SECONDS OUT.ogv [HEIGHT QUALITY]";

template <class... Args>
int Fail(fmt::format_string<Args...> format, Args&&... args) {
    Log::Error(format, std::forward<Args>(args)...);
    return 1;
}

}  // namespace

int main(int count, char** arguments) {
    // A wrong number of arguments gives 0, as does text that is no number, and both end in the
    // usage line.
    const float seconds = count == 4 || count == 6 ? std::strtof(arguments[2], nullptr) : 0;
    if (!(seconds > 0 && seconds <= kLongestSeconds)) return Fail("{}", kUsage);
    const std::string scene = arguments[1];

    ContentStore content(ProgramFolder() / "data");
    if (!content.Has("scenes/" + scene + ".json")) return Fail("There is no scene '{}'.", scene);
    VideoFormat format;
    if (count == 6) {
        // The width follows the height: 1280x720 at a height of 360 becomes 640x360. Text that is
        // no number gives 0, refused below.
        format.size = format.size * std::atoi(arguments[4]) / format.size.y;
        format.quality = std::atoi(arguments[5]);
        if (format.size.y <= 0) return Fail("{}", kUsage);
    }
    const Window::Opened opened =
        Window::Open(content, {.size = format.size, .offscreen = true, .limitsFrames = false});
    if (!opened.window) return Fail("{}", opened.problem);

    World world(content);
    Graphics().SetDisplay(opened.window.get());
    Scenes().Load(scene);
    // At least one frame: 0.01 s at 30 frames a second would round to none.
    const std::string video = EncodeVideo(format, std::max(RoundToInt(seconds * format.frameRate), 1), [&](int) {
        world.RunFrame(1.0f / format.frameRate);
        return opened.window->Capture();
    });
    const std::error_code error = ReplaceFile(arguments[3], video);
    return error ? Fail("Could not write '{}': {}.", arguments[3], error.message()) : 0;
}
