#include <cstdlib>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/video/video_encoder.h"
#include "engine/window/window.h"

using namespace Engine;

namespace {

constexpr float kLongestSeconds = 600;

template <class... Args>
int Fail(fmt::format_string<Args...> format, Args&&... args) {
    Log::Error(format, std::forward<Args>(args)...);
    return 1;
}

}  // namespace

int main(int count, char** arguments) {
    const float seconds = count == 4 ? std::strtof(arguments[2], nullptr) : 0;
    if (!(seconds > 0 && seconds <= kLongestSeconds)) return Fail("Usage: scripts/film SCENE SECONDS OUT.ogv");
    const std::string scene = arguments[1];

    ContentStore content(ProgramFolder() / "data");
    if (!content.Has("scenes/" + scene + ".json")) return Fail("There is no scene '{}'.", scene);
    const VideoFormat format;
    const Window::Opened opened =
        Window::Open(content, {.size = format.size, .offscreen = true, .limitsFrames = false});
    if (!opened.window) return Fail("{}", opened.problem);

    World world(content);
    Graphics().SetDisplay(opened.window.get());
    Scenes().Load(scene);
    const std::string video = EncodeVideo(format, std::max(RoundToInt(seconds * format.frameRate), 1), [&](int) {
        world.RunFrame(1.0f / format.frameRate);
        return opened.window->Capture();
    });
    const std::error_code error = ReplaceFile(arguments[3], video);
    return error ? Fail("Could not write '{}': {}.", arguments[3], error.message()) : 0;
}
