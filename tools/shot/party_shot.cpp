/*
 * Plays a level or opens the map as the game would, then captures what the window shows. Both ways
 * first make a world and a scratch folder for saves, then run most frames with no display and turn
 * to the window near the end. In a level, simulated input steers the diggers before every frame,
 * so what they do depends on the frame's number alone. For the map, the progress goes into the
 * save before the game starts.
 */
#include "shot/party_shot.h"

#include "bench/visit.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/widgets/slider.h"
#include "game/core/loader.h"
#include "game/grid/cave_in_manager.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "shot/staging.h"

namespace Shot {
namespace {

using namespace Tarnwick;

// Counts frames, as do the swing and creep values below, so --frames changes how far an act gets
// and not how fast it goes.
constexpr int kUsualFrames = 90;
/// A digger swings this often, and creeps up to what it drags at this tilt before it pulls back.
constexpr int kSwingEvery = 16;
constexpr int kCreepFrames = 30;
constexpr float kCreep = 0.3f;
/// The map builds its miniatures over a few frames, then glides to the level chosen last.
constexpr int kMapFrames = 120;
constexpr float kLongestMapOpening = 15;

// Yaw 0 gives (0, 1), which is north along z, and yaw 90 gives (1, 0), which is east.
Vec2 Facing(float yaw) {
    return {std::sin(Radians(yaw)), std::cos(Radians(yaw))};
}

// Sets this frame's input for one seat, and has to run before the world's frame that should see
// it. Both axes are written even for a digger who stands, so that no earlier tilt stays.
void Steer(int seat, const Request::Digger& digger, int frame) {
    InputPlayer& input = *Input().Player(seat);
    const Vec2 ahead = Facing(digger.yaw);
    Vec2 stick(0);
    switch (digger.act) {
        case Request::Act::Stand: break;
        case Request::Act::Dig:
            stick = ahead * kCreep;
            // Pressed on frames 0, 16, 32 and so on, and let go in between, which makes each swing
            // a new press.
            input.Simulate("Action", frame % kSwingEvery == 0 ? 1 : 0);
            break;
        case Request::Act::Drag:
            // Frames 0 to 29 lean forward at 0.3, and from frame 30 on the stick is fully back.
            // The grab is held from the first frame, so it can take hold on the way.
            stick = frame < kCreepFrames ? ahead * kCreep : -ahead;
            input.Simulate("Grab", 1);
            break;
    }
    input.Simulate("Move Horizontal", stick.x);
    input.Simulate("Move Vertical", stick.y);
}

/// Brings down the zone over the cell, as if it had been dug out.
bool StartCaveIn(Vec2 cell) {
    const Ref<CaveInManager> manager = CaveInManager::Instance();
    for (const Ref<CaveInZone>& zone : FindAll<CaveInZone>()) {
        if (manager && Contains(zone->zone, cell)) {
            // The first zone that holds the cell is used, and the search ends there.
            manager->StartCaveIn(zone->GetCaveIn(cell));
            return true;
        }
    }
    Log::Error("No cave-in zone holds the cell ({}, {}).", cell.x, cell.y);
    return false;
}

}  // namespace

std::optional<Image> ShootParty(ContentStore& content, Window& window, const Request& request) {
    Engine::World world(content);
    // Has to come before the level is entered, so that the game finds its saves in the new folder.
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
        // A cell's second number is the world's z, and the digger is put at height 0.
        players[seat]->Object().SetPose({digger.cell.x, 0, digger.cell.y}, AngleAxis(digger.yaw, kUp));
    }
    if (request.caveIn && !StartCaveIn(*request.caveIn)) return std::nullopt;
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

std::optional<Image> ShootMap(ContentStore& content, Window& window, const Request& request) {
    Engine::World world(content);
    const ScratchSaves saves;
    if (!saves.Exist()) return std::nullopt;
    const Int2 progress = request.progress.value_or(Int2(0));
    // Has to be written after the scratch folder is in place and before the launch that reads it.
    // "--progress 3,1" gives levelProgress 3 and previousLevelIndex 1; without the option both are
    // 0.
    DataFolder().Write("globalSave",
                       fmt::format(R"({{"levelProgress":{},"previousLevelIndex":{}}})", progress.x, progress.y));
    Graphics().SetStandInSize(window.Size());
    Graphics().SetDisplay(nullptr);
    if (!Bench::Launch()) return std::nullopt;
    Loader::Instance()->LoadMap();
    // A slider that exists and is selected is the sign that the map is open. It is looked up anew
    // at each test, since there may be none at first.
    const auto opened = [] { return FindFirst<Slider>() && FindFirst<Slider>()->IsSelected(); };
    if (!Bench::RunUntil(opened, kLongestMapOpening)) {
        Log::Error("The map did not open.");
        return std::nullopt;
    }
    // At least 2, since the last two frames are drawn and the rest must not be negative. The usual
    // 120 frames run as 118 unseen and 2 drawn.
    const int frames = std::max(request.frames.value_or(kMapFrames), 2);
    Bench::RunSeconds((frames - 2) * Bench::kFrameTime);
    Graphics().SetDisplay(&window);
    Graphics().SetQuality(request.quality);
    Bench::RunSeconds(2 * Bench::kFrameTime);
    const Image picture = window.Capture();
    fmt::print("{} draw calls, {} triangles\n", window.DrawCalls(), window.Triangles());
    return picture;
}

}  // namespace Shot
