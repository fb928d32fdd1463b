// Plays a busy scene and a quiet one in a real level, and measures what a frame, a load and a launch cost. The last
// line of its output is one JSON object of the figures.

#include <sys/resource.h>
#include <unistd.h>

#include "bench/busy_scene.h"
#include "bench/first_frame.h"
#include "bench/samples.h"
#include "bench/visit.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/platform/data_folder.h"
#include "engine/window/window.h"

using namespace Bench;

namespace {

constexpr uint64_t kSeed = 1;
constexpr int kFrames = 600;
constexpr int kDrawnFrames = 300;
/// Drawn before the measuring, so that the first uploads and shader builds are not counted.
constexpr int kFramesToWarm = 30;
/// A player who has come up on the elevator stands for that long before the quiet frames are counted.
constexpr float kStandingStill = 2;
constexpr int kLowQuality = 0;

constexpr std::string_view kUsage = R"(Usage: scripts/bench [--picture OUT.png]
Plays a busy scene and a quiet one in a real level, and ends with a line of JSON of what they cost.

  --picture OUT.png   keep the last frame of the busy scene at the top quality
)";

/// What the busy scene costs, drawn at one quality or not drawn at all.
struct BusyFigures {
    double loadMilliseconds = -1;
    Samples frames;
    Samples physics;
    Samples drawCalls;
};

/// Saves in a folder of the benchmark's own, emptied for each world, so that each starts as a new player would.
class Saves {
public:
    Saves() {
        std::string path = (std::filesystem::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
        if (mkdtemp(path.data())) folder = path;
    }
    ~Saves() { std::filesystem::remove_all(folder, ignored); }
    Saves(const Saves&) = delete;
    Saves& operator=(const Saves&) = delete;

    bool Exist() const { return !folder.empty(); }
    /// In the current world.
    void Use() {
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::create_directories(folder, ignored);
        DataFolder().SetRoot(folder);
    }

private:
    std::filesystem::path folder;
    std::error_code ignored;
};

/// The world shows its frames in the window, or in none: they are then simulated alone, as at the window's size.
void ShowIn(Window* window, Int2 size) {
    Graphics().SetStandInSize(size);
    Graphics().SetDisplay(window);
}

/// Without a quality, nothing is drawn.
std::optional<BusyFigures> PlayBusyScene(ContentStore& content, Window& window, Saves& saves,
                                         std::optional<int> quality, const std::string& picture = "") {
    World world(content, kSeed);
    saves.Use();
    ShowIn(nullptr, window.Size());
    BusyFigures figures;
    figures.loadMilliseconds = EnterLevel(BusyScene::kLevel, BusyScene::kPlayers);
    BusyScene scene;
    if (figures.loadMilliseconds < 0 || !scene.Stage()) return std::nullopt;
    const int warmFrames = RoundToInt(BusyScene::kWarmUp / kFrameTime);
    for (int frame = 0; frame < warmFrames; ++frame) {
        if (quality && frame == warmFrames - kFramesToWarm) ShowIn(&window, window.Size());
        if (quality) Graphics().SetQuality(*quality);
        scene.Steer();
        world.RunFrame(kFrameTime);
    }
    const std::string during = quality ? fmt::format(" at quality {}", *quality) : "";
    Log::Info("Busy scene{} before measuring: {}.", during, scene.Tally());
    for (int frame = 0; frame < (quality ? kDrawnFrames : kFrames); ++frame) {
        scene.Steer();
        const double physicsBefore = Physics().SecondsStepping();
        figures.frames.Add(TimedFrame());
        figures.physics.Add((Physics().SecondsStepping() - physicsBefore) * 1000);
        if (quality) figures.drawCalls.Add(window.DrawCalls());
    }
    if (!picture.empty()) {
        const std::error_code error = ReplaceFile(picture, window.Capture().EncodePng(Channels::Rgb));
        if (error) Log::Error("{} can't be written: {}.", picture, error.message());
    }
    Log::Info("Busy scene{} after: {}.", during, scene.Tally());
    return figures;
}

std::optional<Samples> PlayQuietLevel(ContentStore& content, Window& window, Saves& saves) {
    World world(content, kSeed);
    saves.Use();
    ShowIn(nullptr, window.Size());
    if (EnterLevel(BusyScene::kLevel, 1) < 0) return std::nullopt;
    RunSeconds(kStandingStill);
    Samples frames;
    for (int frame = 0; frame < kFrames; ++frame) frames.Add(TimedFrame());
    return frames;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

std::string Json(std::optional<double> value) {
    return value ? fmt::format("{:.3f}", *value) : "null";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && (arguments.size() != 2 || arguments[0] != "--picture")) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    const std::string picture = arguments.empty() ? "" : std::filesystem::absolute(arguments[1]).string();
    ContentStore content(ProgramFolder() / "data");
    const auto [window, problem] = Window::Open(content, {.offscreen = true, .limitsFrames = false});
    if (!window) {
        Log::Error("{}", problem);
        return 1;
    }
    Saves saves;
    if (!saves.Exist()) return 1;
    Log::Info("Drawing with {} at {}x{}.", window->DeviceName(), window->Size().x, window->Size().y);

    const std::optional<BusyFigures> simulated = PlayBusyScene(content, *window, saves, std::nullopt);
    const std::optional<BusyFigures> low = PlayBusyScene(content, *window, saves, kLowQuality);
    const std::optional<BusyFigures> high =
        PlayBusyScene(content, *window, saves, GraphicsService::kTopQuality, picture);
    const std::optional<Samples> quiet = PlayQuietLevel(content, *window, saves);
    if (!simulated || !low || !high || !quiet) return 1;
    const std::optional<double> firstFrame = TimeFirstFrame(ProgramFolder() / "tarnwick");

    Log::Info("Simulated frames: most {:.2f} ms; physics most {:.2f} ms. Quiet frames: most {:.2f} ms.",
              simulated->frames.Most(), simulated->physics.Most(), quiet->Most());
    Log::Info("Drawn frames at quality {}: p99 {:.2f} ms, draw calls {} to {}.", kLowQuality,
              low->frames.Percentile(99), low->drawCalls.Percentile(0), low->drawCalls.Most());
    Log::Info("Drawn frames at quality {}: p99 {:.2f} ms, draw calls {} to {}.", GraphicsService::kTopQuality,
              high->frames.Percentile(99), high->drawCalls.Percentile(0), high->drawCalls.Most());
    Log::Info("Loads, the first cold: {:.1f}, {:.1f}, {:.1f} ms.", simulated->loadMilliseconds, low->loadMilliseconds,
              high->loadMilliseconds);
    fmt::print(R"({{"sim_ms": {}, "sim_p99_ms": {}, "physics_ms": {}, "idle_ms": {}, "draw_calls": {}, )"
               R"("frame_low_ms": {}, "frame_high_ms": {}, "load_ms": {}, "first_frame_ms": {}, "peak_mb": {}}})"
               "\n",
               Json(simulated->frames.Median()), Json(simulated->frames.Percentile(99)),
               Json(simulated->physics.Median()), Json(quiet->Median()), high->drawCalls.Median(),
               Json(low->frames.Median()), Json(high->frames.Median()), Json(simulated->loadMilliseconds),
               Json(firstFrame), Json(PeakMegabytes()));
    return 0;
}
