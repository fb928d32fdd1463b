/*
 * Drives the current world frame by frame with a fixed step, so that limits in seconds are really
 * counts of frames. Entering a level launches the managers, adds players, requests the load and
 * times each frame until the level's event fires; the frames until the players can act are run but
 * not timed.
 */
#include "bench/visit.h"

#include "engine/base/stopwatch.h"
#include "engine/scene/scenes.h"
#include "game/core/loader.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Bench {
namespace {

using Tarnwick::Loader;
using Tarnwick::PlayerManager;

/// The game's managers and nothing else, in place of the title.
constexpr const char* kLaunchScene = "BenchLaunch";
constexpr float kStartUp = 0.1f;
constexpr float kLongestLoad = 30;
constexpr float kLongestArrival = 20;

bool EveryoneCanAct() {
    const auto& players = PlayerManager::Instance()->activePlayers;
    // A null player counts as not ready; an empty list counts as ready.
    return std::ranges::all_of(players, [](const auto& player) { return player && player->allowInput; });
}

}  // namespace

double TimedFrame() {
    const Stopwatch watch;
    World::Current().RunFrame(kFrameTime);
    return watch.Milliseconds();
}

void RunSeconds(float seconds) {
    for (int frame = RoundToInt(seconds / kFrameTime); frame > 0; --frame) World::Current().RunFrame(kFrameTime);
}

bool RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is also checked after the last frame: 0.1 s allows 6 frames and 7 checks.
    for (int left = RoundToInt(seconds / kFrameTime); !condition(); --left) {
        if (left == 0) return false;
        World::Current().RunFrame(kFrameTime);
    }
    return true;
}

bool Launch() {
    // The scene must be in the content before it is loaded by name.
    World::Current().Content().Put(fmt::format("scenes/{}.json", kLaunchScene), "/Game { base: Game }");
    Scenes().Load(kLaunchScene);
    RunSeconds(kStartUp);
    return Loader::Instance() && PlayerManager::Instance();
}

double EnterLevel(const std::string& level, int players) {
    if (!Launch()) return -1;
    const Ref<Loader> loader = Loader::Instance();
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    // Players already there count: with one active and four wanted, ids 1, 2 and 3 are added.
    for (int id = static_cast<int>(manager->activePlayers.size()); id < players; ++id) manager->AddPlayer(id);

    bool arrived = false;
    const Referent listener;
    // Subscribed before the request, so that the event can't be missed.
    Loader::OnLevelLoad.Subscribe(&listener, [&] { arrived = true; });
    loader->SetNextLevel(level);
    loader->SaveAndLoadNewLevel(false);
    double milliseconds = 0;
    for (int left = RoundToInt(kLongestLoad / kFrameTime); !arrived; --left) {
        if (left == 0) return -1;
        milliseconds += TimedFrame();
    }
    return RunUntil(EveryoneCanAct, kLongestArrival) ? milliseconds : -1;
}

}  // namespace Bench
