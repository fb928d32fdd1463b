// Takes a picture of a scene, a template or a model, without a display.

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "shot/interface_shot.h"
#include "shot/party_shot.h"
#include "shot/scene_shot.h"
#include "shot/turntable.h"

using namespace Shot;

// Hands the request to one of several ways of taking a picture, then writes the result as a PNG.
// Exits with 2 if the arguments can't be understood, 1 if the window, the picture or the file
// fails, and 0 otherwise.
int main(int argc, char** argv) {
    const std::optional<Request> request = Request::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!request) {
        fmt::print(stderr, "{}", Request::kUsage);
        return 2;
    }

    ContentStore content(ProgramFolder() / "data");
    Window::Options options{.offscreen = true, .limitsFrames = false};
    options.size = request->size.value_or(options.size);
    const auto [window, problem] = Window::Open(content, options);
    if (!window) {
        Log::Error("{}", problem);
        return 1;
    }

    // A scene has to be named alone. Beside a second name, even a scene's name is looked up as a
    // template, model or mesh.
    const bool isScene = request->names.size() == 1 && content.Has(fmt::format("scenes/{}.json", request->names[0]));
    std::optional<Image> picture;
    // The map is tested before the diggers, so diggers given along with it have no effect.
    if (isScene && request->names[0] == "Map") {
        picture = ShootMap(content, *window, *request);
        if (!picture) return 1;
    } else if (isScene && !request->diggers.empty()) {
        picture = ShootParty(content, *window, *request);
        if (!picture) return 1;
    } else if (isScene) {
        picture = ShootScene(content, *window, *request);
        if (!picture) return 1;
    } else {
        picture = ShootInterface(content, *window, *request);
    }
    // An empty interface picture means trying the turntable. The scene branches have returned by
    // now if they failed, so a scene that fails isn't looked up again as a model.
    if (!picture) picture = ShootTurntable(content, *window, *request);
    if (!picture) return 1;

    const std::error_code error =
        ReplaceFile(std::filesystem::absolute(request->output), picture->EncodePng(Channels::Rgb), Durability::Cached);
    if (error) Log::Error("{} can't be written: {}.", request->output, error.message());
    return error ? 1 : 0;
}
