/*
 * Drives the real game from tests: it starts the managers, bakes level text into assets held in
 * memory, loads a level and steers players by stick. Play leads through DefineLevel to EnterLevel,
 * which launches the game first if no loader exists yet. Waiting is done by running frames until a
 * condition holds, and steering ends by centring the stick, so that no push carries over into the
 * next step.
 */
#include "support/game_test.h"

#include <fmt/ranges.h>

#include "bake/recipe.h"
#include "game/grid/level_grid.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr int kFramesOfStartUp = 5;
/// A player who has just been placed stands still for half a second.
constexpr float kSettlingTime = 0.6f;

}  // namespace

std::filesystem::path ProjectFolder() {
    return TARNWICK_PROJECT;
}

void GameTest::Launch() {
    LoadSceneText("/Game { base: Game }", "Start");
    RunFrames(kFramesOfStartUp);
}

void GameTest::Relaunch() {
    Loader::Instance()->SaveAndQuit();
    RunFrames(2);
    // Asked before NewWorld, while the world that was told to quit is still the current one.
    EXPECT_TRUE(Engine::World::Current().HasQuit());
    NewWorld(2);
    Launch();
}

void GameTest::DefineLevel(const std::string& name, const std::string& text) {
    const std::string fileName = name + ".level";
    // Gathered from the content folder once per process; each call adds its level to a copy, so
    // levels don't pile up here.
    static const Bake::Sources kContent = Bake::Sources::Below(ProjectFolder(), "content");
    Bake::Sources sources = kContent;
    sources.files[fileName] = {fileName, text};
    Bake::Job job(sources, fileName);
    Bake::Recipe::For(fileName)->bake(job);
    for (const auto& [key, bytes] : job.Outputs()) Define(key, bytes);
}

void GameTest::EnterLevel(const std::string& name, int players) {
    if (!Loader::Instance()) Launch();
    const Ref<Loader> loader = Loader::Instance();
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    // Ids go on from the number already in: with one player present and three wanted, this adds 1
    // and 2, and a repeated call adds none.
    for (int id = manager->activePlayers.size(); id < players; ++id) manager->AddPlayer(id);

    bool loaded = false;
    const Referent waiting;
    // Subscribed before the load is requested, so that its end can't be missed.
    Loader::OnLevelLoad.Subscribe(&waiting, [&] { loaded = true; });
    loader->SetNextLevel(name);
    loader->SaveAndLoadNewLevel(false);
    // A failure here returns from this function only; the caller runs on.
    ASSERT_TRUE(RunUntil([&] { return loaded; }));

    // These are the elevator's jobs where there is one.
    if (!loader->GetElevator()) {
        loader->SetLoadScreen(false);
        if (const auto grid = LevelGrid::Instance()) grid->armPits = true;
    }
    RunSeconds(kSettlingTime);
    // With no players, Player() must not be called, since it would record a failure; otherwise
    // only the first player is waited for.
    ASSERT_TRUE(RunUntil([&] { return players == 0 || Player()->allowInput; }));
}

void GameTest::Play(const std::vector<std::string>& rows, const std::string& more, int players) {
    // Rows "ab" and "cd" become map: ["ab" "cd"].
    DefineLevel(kTestLevel, fmt::format(R"(world: DigSite version: 1.0000.00.01 origin: [{} {}] map: ["{}"] {})",
                                        kOrigin.x, kOrigin.z, fmt::join(rows, "\" \""), more));
    EnterLevel(kTestLevel, players);
}

Ref<PlayerBehaviour> GameTest::Player(int index) {
    const std::vector<Ref<PlayerBehaviour>>& players = PlayerManager::Instance()->activePlayers;
    if (HasIndex(players, index)) return players[index];
    // The null reference then ends the test at its first use.
    ADD_FAILURE() << "There is no player " << index << ": " << players.size() << " are in the game, and one who is "
                  << "left without input for a minute goes home";
    return {};
}

bool GameTest::WalkTo(Vec3 point, int player, float tolerance) {
    const int seat = Player(player)->playerID;
    const bool arrived = RunUntil([&] {
        // Taken afresh at each check, so the stick corrects for drift; height doesn't count
        // towards arrival.
        const Vec3 way = point - Player(player)->Position();
        SetStick(Normalized(Vec2(way.x, way.z)), seat);
        return Length(WithY(way, 0)) <= tolerance;
    });
    SetStick({}, seat);
    RunSeconds(0.2f);
    return arrived;
}

void GameTest::Face(Vec2 direction, int player) {
    const Vec3 wanted = Normalized(Vec3(direction.x, 0, direction.y));
    SetStick(Normalized(direction), Player(player)->playerID);
    EXPECT_TRUE(RunUntil([&] { return Angle(Player(player)->Object().Forward(), wanted) < 5; }, 1));
    SetStick({}, Player(player)->playerID);
    RunFrames(2);
}

}  // namespace Tarnwick
