#include "shot/party_shot.h"

#include <unistd.h>

#include "bench/visit.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Shot {
namespace {

using namespace Tarnwick;

constexpr int kUsualFrames = 90;
/// A digger swings this often, and creeps up to what it drags at this tilt before it pulls back.
constexpr int kSwingEvery = 16;
constexpr int kCreepFrames = 30;
constexpr float kCreep = 0.3f;

/// A folder for the saves of this one picture, so that no player's own are touched.
class ScratchSaves {
public:
    ScratchSaves() {
        std::string path = (std::filesystem::temp_directory_path() / "tarnwick-shot-XXXXXX").string();
        if (mkdtemp(path.data())) folder = path;
        if (!folder.empty()) DataFolder().SetRoot(folder);
    }
    ~ScratchSaves() { std::filesystem::remove_all(folder, ignored); }
    ScratchSaves(const ScratchSaves&) = delete;
    ScratchSaves& operator=(const ScratchSaves&) = delete;

    bool Exist() const { return !folder.empty(); }

private:
    std::filesystem::path folder;
    std::error_code ignored;
};

Vec2 Facing(float yaw) {
    return {std::sin(Radians(yaw)), std::cos(Radians(yaw))};
}

void Steer(int seat, const Request::Digger& digger, int frame) {
    InputPlayer& input = *Input().Player(seat);
    const Vec2 ahead = Facing(digger.yaw);
    Vec2 stick(0);
    switch (digger.act) {
        case Request::Act::Stand: break;
        case Request::Act::Dig:
            stick = ahead * kCreep;
            input.Simulate("Action", frame % kSwingEvery == 0 ? 1 : 0);
            break;
        case Request::Act::Drag:
            stick = frame < kCreepFrames ? ahead * kCreep : -ahead;
            input.Simulate("Grab", 1);
            break;
    }
    input.Simulate("Move Horizontal", stick.x);
    input.Simulate("Move Vertical", stick.y);
}

}  // namespace

std::optional<Image> ShootParty(ContentStore& content, Window& window, const Request& request) {
    Engine::World world(content);
    const ScratchSaves saves;
    if (!saves.Exist()) return std::nullopt;
    Graphics().SetStandInSize(window.Size());
    Graphics().SetDisplay(nullptr);
    const int count = static_cast<int>(request.diggers.size());
    if (Bench::EnterLevel(request.names.front(), count) < 0) {
        Log::Error("{} could not be entered with {} diggers.", request.names.front(), count);
        return std::nullopt;
    }
    const auto& players = PlayerManager::Instance()->activePlayers;
    for (int seat = 0; seat < count && seat < std::ssize(players); ++seat) {
        const Request::Digger& digger = request.diggers[seat];
        players[seat]->Object().SetPose({digger.cell.x, 0, digger.cell.y}, AngleAxis(digger.yaw, kUp));
    }
    const int frames = std::max(request.frames.value_or(kUsualFrames), 1);
    for (int frame = 0; frame < frames; ++frame) {
        for (int seat = 0; seat < count; ++seat) Steer(seat, request.diggers[seat], frame);
        // The last frames are drawn, so that the picture's effects have run up to it.
        if (frame == frames - 2) {
            Graphics().SetDisplay(&window);
            Graphics().SetQuality(request.quality);
        }
        world.RunFrame(Bench::kFrameTime);
    }
    const Image picture = window.Capture();
    fmt::print("{} draw calls, {} triangles\n", window.DrawCalls(), window.Triangles());
    return picture;
}

}  // namespace Shot
