/*
 * Starts the game: reads the launch options, finds the data folder, opens the window, builds the
 * world and runs frames until the world quits or the window is closed. A wrong option, missing
 * data or a window that won't open ends in one sentence on stderr and exit code 1. After the last
 * frame the loader, if there is one, saves.
 */
#include <chrono>
#include <random>

#include "engine/audio/sound.h"
#include "engine/audio/sound_device.h"
#include "engine/base/files.h"
#include "engine/input/input_devices.h"
#include "engine/physics/physics.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/system_info.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"
#include "game/core/launch_options.h"
#include "game/core/loader.h"

namespace Tarnwick {
namespace {

constexpr const char* kFirstScene = "PreLauncher";

int Refuse(std::string_view sentence) {
    fmt::print(stderr, "{}\n", sentence);
    return 1;
}

void RunFrames(Engine::World& world, const Window& window) {
    using Watch = std::chrono::steady_clock;
    InputDevices devices;
    for (auto last = Watch::now(); !world.HasQuit() && !window.WantsToClose();) {
        const auto now = Watch::now();
        devices.Poll(window.Size().y);
        // The exchange hands back the start of the last frame and stores this one's, so frames are
        // measured start to start and no time is lost between them.
        world.RunFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
    // The window was closed. All the writing is done inside this call.
    if (const auto loader = Loader::Instance()) loader->SaveAndQuit();
}

int Play(const LaunchOptions& options) {
    const std::filesystem::path data = ProgramFolder() / "data";
    ContentStore content(data);
    // The first scene stands for the whole data folder, and its absence is told before a window
    // opens.
    if (!content.Has(fmt::format("scenes/{}.json", kFirstScene))) {
        return Refuse(fmt::format("Tarnwick can't find its game data in {}.", data.string()));
    }
    const auto [window, problem] = Window::Open(content, {.title = "Tarnwick", .staysWindowed = options.windowed});
    if (!window) return Refuse(problem);
    const SoundDevice soundDevice;

    // Declared after the store, the window and the sound device, and so destroyed before them.
    Engine::World world(content, std::random_device()());
    DataFolder().SetRoot(DataFolderService::UsersFolder());
    System().graphicsName = window->DeviceName();
    System().versionHost = options.versionHost;
    Graphics().SetDisplay(window.get());
    Physics().interpolates = true;
    Sound().Connect(soundDevice.Output());
    // Comes after the settings above, because components read them as they start: VersionCheck
    // looks at the version host just once, in OnStart.
    Scenes().Load(kFirstScene);
    RunFrames(world, *window);
    return 0;
}

}  // namespace
}  // namespace Tarnwick

int main(int argc, char** argv) {
    using namespace Tarnwick;
    const LaunchOptions options = LaunchOptions::Parse({argv + 1, argv + argc});
    if (!options.problem.empty()) return Refuse(options.problem);
    // Help and version are printed without opening a window; given both, help wins.
    if (!options.help && !options.version) return Play(options);
    fmt::print("{}", options.help ? std::string(LaunchOptions::kUsage) : fmt::format("{}\n", ApplicationVersion()));
    return 0;
}
