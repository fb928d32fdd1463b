#include "bench/busy_scene.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "game/creatures/crawler.h"
#include "game/creatures/crawler_spawner.h"
#include "game/fossils/fossil_piece.h"
#include "game/grid/cave_in_manager.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Bench {
namespace {

using namespace Tarnwick;

/// The great hall, in cells of the grid, both ends included.
constexpr int kWest = 9;
constexpr int kEast = 36;
constexpr int kSouth = 22;
constexpr int kNorth = 32;

struct Rectangle {
    Int2 from;
    Int2 to;

    bool Contains(Vec2 cell) const { return cell.x >= from.x && cell.x <= to.x && cell.y >= from.y && cell.y <= to.y; }
};

/// Loose roofs in three corners of the hall, and the seconds after staging at which each comes down.
constexpr std::array kRoofs{Rectangle{{31, 29}, {35, 32}}, Rectangle{{14, 29}, {18, 32}},
                            Rectangle{{29, 22}, {34, 24}}};
constexpr std::array kRoofTimes{BusyScene::kWarmUp, BusyScene::kWarmUp + 3, BusyScene::kWarmUp + 6};

/// Where each digger starts, and the way to the earth it digs: two at the hall's west bank, two at either side of
/// the mound in its middle.
constexpr std::array kStarts{Vec2(13, 27), Vec2(13, 24), Vec2(19, 26), Vec2(30, 26)};
constexpr std::array kWalls{Vec2(-1, 0), Vec2(-1, 0), Vec2(1, 0), Vec2(-1, 0)};
/// Pieces keep this far from a digger's start, and further along its row, where it walks to and fro.
constexpr float kElbowRoom = 1.6f;
constexpr float kLane = 4;

constexpr int kPieces = 100;
/// Pieces of one cell from the dig site's skeletons.
constexpr std::array kPieceTemplates{"TailClub",  "SkullHorned",  "Wing",         "TailLong",
                                     "SpineNeck", "SkullCrested", "LegStout",     "TailSpiked",
                                     "TailFluke", "SpineSail",    "SkullSnapper", "FootTalons"};
/// The lamps stand at the free cells nearest to these.
constexpr std::array kLampSpots{Vec2(12, 23), Vec2(19, 23), Vec2(26, 23), Vec2(33, 26),
                                Vec2(12, 31), Vec2(21, 31), Vec2(27, 31), Vec2(23, 29)};

constexpr int kCrawlers = 20;
constexpr float kSpawnEvery = 0.1f;

// What a digger does, and for how many frames: it digs, walks to the nearest free piece and drags it away.
constexpr int kDigFrames = 240;
constexpr int kSwingEvery = 16;
constexpr int kFetchFrames = 240;
constexpr int kDragFrames = 180;
/// Nearer than this to a piece, in units, it holds the grab button and creeps up with the stick tilted this far.
constexpr float kReach = 0.9f;
constexpr float kCreep = 0.3f;

LayerMask Obstacles() {
    return {Layer("Default"),    Layer("Interact"),       Layer("Player"),
            Layer("HeldObject"), Layer("ClearViewProps"), Layer("Monster")};
}

Vec3 At(Vec2 cell) {
    return LevelGrid::Instance()->GridCoordToWorldPosition(cell);
}

bool IsFree(Vec2 cell) {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    return grid->IsPositionWalkable(At(cell)) &&
           Physics().OverlapSphere(At(cell) + kUp * 0.4f, 0.35f, {Obstacles(), Triggers::Ignore}).empty();
}

void SetStick(int seat, Vec2 tilt) {
    Input().Player(seat)->Simulate("Move Horizontal", tilt.x);
    Input().Player(seat)->Simulate("Move Vertical", tilt.y);
}

void SetButton(int seat, std::string_view action, bool down) {
    Input().Player(seat)->Simulate(action, down ? 1 : 0);
}

Vec2 Flat(Vec3 vector) {
    return {vector.x, vector.z};
}

}  // namespace

bool BusyScene::Stage() {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    const auto& players = PlayerManager::Instance()->activePlayers;
    if (!grid || std::ssize(players) != kPlayers || !CaveInManager::Instance()) {
        Log::Error("The busy scene needs {} with a grid, cave-ins and {} players.", kLevel, kPlayers);
        return false;
    }
    grid->OnTileDestroyed.Subscribe(this, [this](const Ref<TileBasic>&) { ++tilesDug; });
    // A dug tile leaves ground in its place; whatever else is laid here has come down from a roof.
    grid->OnTilePlaced.Subscribe(this, [this](const Ref<TileBasic>& tile, float, float, bool) {
        if (tile && tile->Kind() != TileName::Ground) ++tilesFallen;
    });

    for (size_t index = 0; index < kStarts.size(); ++index) {
        const Ref<PlayerBehaviour> player = players[index];
        player->Object().SetPose(At(kStarts[index]),
                                 AngleAxis(Degrees(std::atan2(kWalls[index].x, kWalls[index].y)), kUp));
        diggers.push_back({player, kWalls[index]});
    }

    std::vector<Vec2> free;
    for (int z = kSouth; z <= kNorth; ++z) {
        for (int x = kWest; x <= kEast; ++x) {
            const Vec2 cell(x, z);
            const bool nearStart = std::ranges::any_of(kStarts, [&](Vec2 start) {
                return Distance(start, cell) < kElbowRoom || (cell.y == start.y && Distance(start, cell) < kLane);
            });
            const bool underRoof =
                std::ranges::any_of(kRoofs, [&](const Rectangle& roof) { return roof.Contains(cell); });
            if (!nearStart && !underRoof && IsFree(cell)) free.push_back(cell);
        }
    }
    PlaceLamps(free);
    PlacePieces(free);
    if (std::ssize(pieces) < kPieces) {
        Log::Error("The hall of {} has room for only {} of the {} pieces.", kLevel, pieces.size(), kPieces);
        return false;
    }

    for (const Rectangle& roof : kRoofs) {
        std::vector<Vec2> cells;
        for (int x = roof.from.x; x <= roof.to.x; ++x) {
            for (int z = roof.from.y; z <= roof.to.y; ++z) {
                if (grid->IsPositionWalkable(At(Vec2(x, z)))) cells.emplace_back(x, z);
            }
        }
        zones.push_back(CaveInManager::Instance()->CreateCaveInZone(cells, true));
    }

    // The spawner finds its points and sets its pace two frames after it is made.
    const Ref<CrawlerSpawner> spawner =
        Instantiate(Resources().Template("CrawlerSpawner"), {Vec3(0)})->Get<CrawlerSpawner>();
    spawner->maxCrawlers = kCrawlers;
    spawner->initialDelay = 0;
    spawner->minSpawnTime = spawner->maxSpawnTime = kSpawnEvery;
    return true;
}

void BusyScene::PlaceLamps(std::vector<Vec2>& free) {
    for (const Vec2& spot : kLampSpots) {
        const auto nearest = std::ranges::min_element(free, {}, [&](Vec2 cell) { return Distance(cell, spot); });
        if (nearest == free.end()) return;
        Instantiate(Resources().Template("Lamp"), {At(*nearest), Quat()});
        free.erase(nearest);
    }
}

// Every other cell, as on a chessboard, and then the rest, so that they lie apart where there is room.
void BusyScene::PlacePieces(const std::vector<Vec2>& free) {
    std::vector<Vec2> order = free;
    std::ranges::stable_partition(order, [](Vec2 cell) { return RoundToInt(cell.x + cell.y) % 2 == 0; });
    for (const Vec2& cell : order) {
        if (std::ssize(pieces) == kPieces) return;
        const size_t kind = pieces.size() % kPieceTemplates.size();
        const Quat yaw = AngleAxis(static_cast<float>(pieces.size() * 37 % 360), kUp);
        const Ref<SceneObject> piece = Instantiate(Resources().Template(kPieceTemplates[kind]), {At(cell), yaw});
        if (piece && piece->Get<FossilPiece>()) pieces.push_back(piece->Get<FossilPiece>());
    }
}

void BusyScene::Steer() {
    const float now = static_cast<float>(frame++) * (1.0f / 60);
    for (size_t index = 0; index < zones.size(); ++index) {
        if (zones[index] && now >= kRoofTimes[index] && now < kRoofTimes[index] + 1.0f / 60)
            zones[index]->ForceCaveIn();
    }
    for (Digger& digger : diggers) {
        if (digger.player) Steer(digger);
    }
}

void BusyScene::Begin(Digger& digger, Task task) {
    const int seat = digger.player->playerID;
    SetButton(seat, "Action", false);
    SetButton(seat, "Grab", false);
    digger.task = task;
    digger.taskFrames = 0;
    digger.piece = {};
    if (task == Task::Fetch) digger.piece = NearestFreePiece(digger.player->Position());
    if (task == Task::Drag) ++drags;
}

void BusyScene::Steer(Digger& digger) {
    const int seat = digger.player->playerID;
    const int frames = digger.taskFrames++;
    switch (digger.task) {
        case Task::Dig:
            SetStick(seat, digger.wall);
            SetButton(seat, "Action", frames % kSwingEvery == 0);
            if (frames >= kDigFrames) Begin(digger, Task::Fetch);
            return;
        case Task::Fetch: {
            if (digger.player->dragObject || digger.player->carryObject) return Begin(digger, Task::Drag);
            if (!digger.piece || frames >= kFetchFrames) return Begin(digger, Task::Dig);
            const Vec2 way = Flat(digger.piece->Position() - digger.player->Position());
            const bool close = Length(way) < kReach;
            SetStick(seat, Normalized(way) * (close ? kCreep : 1.0f));
            SetButton(seat, "Grab", close);
            return;
        }
        case Task::Drag:
            // Away from the earth, with the piece in tow, and back to digging.
            SetStick(seat, -digger.wall);
            SetButton(seat, "Grab", true);
            if (frames >= kDragFrames) Begin(digger, Task::Dig);
            return;
    }
}

Ref<FossilPiece> BusyScene::NearestFreePiece(Vec3 from) const {
    Ref<FossilPiece> nearest;
    for (const Ref<FossilPiece>& piece : pieces) {
        const bool taken = std::ranges::any_of(diggers, [&](const Digger& other) { return other.piece == piece; });
        if (piece && !taken && (!nearest || Distance(piece->Position(), from) < Distance(nearest->Position(), from)))
            nearest = piece;
    }
    return nearest;
}

std::string BusyScene::Tally() const {
    const auto intact = std::ranges::count_if(pieces, [](const Ref<FossilPiece>& piece) { return bool(piece); });
    return fmt::format("{} tiles dug, {} fallen from the roof, {} drags, {} of {} pieces whole, {} crawlers", tilesDug,
                       tilesFallen, drags, intact, pieces.size(), FindAll<Crawler>().size());
}

}  // namespace Bench
