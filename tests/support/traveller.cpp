#include "support/traveller.h"

#include <fmt/ranges.h>

#include "engine/physics/physics.h"
#include "engine/widgets/selection.h"
#include "game/fossils/fossil_piece.h"
#include "game/items/elevator.h"
#include "game/items/elevator29.h"
#include "game/items/elevator_platform.h"
#include "game/items/use_interact.h"
#include "game/players/player_behaviour.h"
#include "support/explorer.h"

namespace Tarnwick {
namespace {

/// Seconds of holding the ride button before giving up on the gate.
constexpr float kMostHolding = 6;
/// How far a rider's place on the deck must be from a piece that lies there.
constexpr float kRoomForARider = 0.7f;

}  // namespace

void Traveller::Push(std::string_view action) {
    game.Tap(action);
    game.RunSeconds(0.3f);
}

void Traveller::Nudge(Vec2 tilt) {
    GameTest::SetStick(tilt);
    game.RunFrames(3);
    GameTest::SetStick({});
    game.RunSeconds(0.5f);
}

// Within the cage: what lies in the gateway stays behind.
bool Traveller::IsAboard(Vec3 point) {
    const Ref<ElevatorPlatform> platform = FindFirst<ElevatorPlatform>();
    if (!platform) return Distance(point, Loader::Instance()->GetElevatorPosition()) < 1.5f;
    const Bounds cage = platform->Get<Collider>()->WorldBounds();
    return point.x > cage.min.x && point.x < cage.max.x && point.z > cage.min.z && point.z < cage.max.z;
}

std::vector<std::string> Traveller::Cargo() {
    std::vector<std::string> names;
    for (const Ref<FossilPiece>& piece : FindAll<FossilPiece>()) {
        if (IsAboard(piece->Position())) names.push_back(piece->Name());
    }
    std::ranges::sort(names);
    return names;
}

bool Traveller::HasSelected(std::string_view control) {
    const Ref<SceneObject> selected = Selection().Selected();
    return selected && selected->IsActive() && selected->name == control;
}

bool Traveller::CanPlayIn(std::string_view scene) {
    const auto canPlay = [=] {
        return Scenes().Active()->Name() == scene && !Loader::Instance()->loading && GameTest::Player()->allowInput;
    };
    const bool arrived = game.RunUntil(canPlay, 20);
    game.RunSeconds(1.5f);
    return arrived;
}

void Traveller::StartFromTheTitle() {
    Scenes().Load("PreLauncher");
    game.Hold("Grab", 2.5f);
    ASSERT_TRUE(game.RunUntil([] { return HasSelected("Play"); })) << "The title offers no Play";
    Push("Submit");
    for (int press = 0; press < 3; ++press) Push("Action");
}

bool Traveller::ClearTheGateway(Explorer& rider, Vec3 deck) {
    const std::vector<Ref<Elevator>> elevators = FindAll<Elevator>();
    if (elevators.empty() || !elevators.front()->doorFillCheck) return true;
    const Bounds doorway = elevators.front()->doorFillCheck->WorldBounds();
    const Bounds gateway = {doorway.min - Vec3(0.5f, 1, 0.5f), doorway.max + Vec3(0.5f, 1, 0.5f)};
    // A long piece may reach into the doorway from further off, as one left there when it wouldn't go aboard.
    std::vector<Ref<FossilPiece>> inTheWay;
    for (const Ref<Collider>& each : Physics().OverlapBox(doorway.Center(), doorway.Size() * 0.5f, {},
                                                          {elevators.front()->doorCollisionLayer, Triggers::Ignore})) {
        if (const Ref<FossilPiece> piece = each->Object().GetInParents<FossilPiece>()) inTheWay.push_back(piece);
    }
    // One may break on the way, as where crawlers are about, and is then out of the way too.
    for (const Ref<FossilPiece>& piece : FindAll<FossilPiece>()) {
        if (!piece || (!gateway.Contains(piece->Position()) && !Contains(inTheWay, piece))) continue;
        const std::string name = piece->Name();
        if (!rider.Haul(piece, deck + Vec3(-0.3f, 0, 0.4f), 0) && piece) {
            ADD_FAILURE() << name << " lies in the elevator's gateway and can't be taken aboard: it "
                          << rider.LastTrouble();
            return false;
        }
    }
    return true;
}

bool Traveller::Ride(const std::vector<Explorer*>& riders, std::string_view level, int shallower) {
    // Side by side on the deck, clear of the cargo in its middle.
    const Vec3 deck = Loader::Instance()->GetElevatorPosition();
    if (!ClearTheGateway(*riders.front(), deck)) return false;
    // A rider who stood where a piece lies would shove it into the gateway, so the free places come first. A rider
    // steps through the middle of the spot's cell, and drags a piece that lies in that cell out of the way, off the
    // deck, so such a piece takes the spot too.
    std::vector<Vec3> spots;
    for (int place = 0; place < 4; ++place)
        spots.push_back(deck + Vec3(place % 2 == 0 ? -0.8f : 0.8f, 0, place < 2 ? -0.4f : 0.4f));
    const std::vector<Ref<FossilPiece>> pieces = FindAll<FossilPiece>();
    std::ranges::stable_partition(spots, [&](Vec3 spot) {
        return std::ranges::none_of(pieces, [&](Ref<FossilPiece> piece) {
            return Distance(WithY(piece->Position(), 0), WithY(spot, 0)) < kRoomForARider ||
                   Explorer::CellOf(piece->Position()) == Explorer::CellOf(spot);
        });
    });
    // Those who come aboard later may shove the first off their spots, so they go back to them.
    constexpr int kRounds = 2;
    constexpr float kOnTheSpot = 0.3f;
    for (int round = 0; round < kRounds; ++round) {
        for (size_t rider = 0; rider < riders.size(); ++rider) {
            const Vec3 spot = spots[rider];
            const Vec3 here = GameTest::Player(int(rider))->Position();
            if (round > 0 && Distance(WithY(here, 0), WithY(spot, 0)) < kOnTheSpot) continue;
            if (!riders[rider]->GoTo(spot)) {
                ADD_FAILURE() << "Rider " << rider + 1 << " didn't get aboard at " << Explorer::Where(spot) << ": it "
                              << riders[rider]->LastTrouble();
                return false;
            }
        }
    }
    // The gate shuts while the button is held, and the map then moves on to the level that was just unlocked.
    const int holder = riders.front()->Seat();
    GameTest::Press("Special", holder);
    const bool shut = game.RunUntil([] { return HasSelected("Depth") || Loader::Instance()->loading; }, kMostHolding);
    GameTest::Release("Special", holder);
    if (!shut) {
        std::vector<std::string> places;
        for (int rider = 0; rider < static_cast<int>(riders.size()); ++rider)
            places.push_back(Explorer::Where(GameTest::Player(rider)->Position() - deck));
        ADD_FAILURE() << "The elevator's gate didn't shut for riders at " << fmt::format("{}", fmt::join(places, ", "))
                      << " from the middle of its deck";
        return false;
    }
    if (!game.RunUntil([] { return HasSelected("Depth"); }, 20)) return false;
    for (int step = 0; step < shallower; ++step) Nudge({0, 1});
    Push("Submit");
    return CanPlayIn(level);
}

bool Traveller::SeeTheCredits(Explorer& player) {
    const std::vector<Ref<Elevator29>> elevators = FindAll<Elevator29>();
    if (elevators.empty() || !elevators.front()->printerAnimator || !elevators.front()->finishButton) {
        ADD_FAILURE() << "The last level has no printer with a score and a button";
        return false;
    }
    const Elevator29& elevator = *elevators.front();
    const Vec3 printer = elevator.printerAnimator->Object().Position();
    // The printer's lever shows once the game is won.
    const auto lever = [&] {
        std::vector<Ref<UseInteract>> levers = FindAll<UseInteract>();
        std::erase_if(levers, [](Ref<UseInteract> each) { return !each->Object().IsActive(); });
        std::ranges::stable_sort(levers, {},
                                 [&](Ref<UseInteract> each) { return Distance(each->Position(), printer); });
        return levers.empty() || Distance(levers.front()->Position(), printer) > 2 ? Ref<UseInteract>()
                                                                                   : levers.front();
    };
    if (!game.RunUntil([&] { return bool(lever()); }, 10)) {
        ADD_FAILURE() << "The printer's lever doesn't show";
        return false;
    }
    if (!player.Approach(lever()->Position())) {
        ADD_FAILURE() << "The printer's lever can't be reached: " << player.LastTrouble();
        return false;
    }
    game.Tap("Action", player.Seat());
    const std::string button = elevator.finishButton->name;
    if (!game.RunUntil([&] { return HasSelected(button); }, 20)) {
        ADD_FAILURE() << "The lever doesn't lead to the score page and its " << button << " button";
        return false;
    }
    Push("Submit");
    if (!game.RunUntil([] { return Scenes().Active()->Name() == "Credits" && !Loader::Instance()->loading; }, 20)) {
        ADD_FAILURE() << "The score page's button leads to " << Scenes().Active()->Name() << ", not the credits";
        return false;
    }
    return true;
}

void Traveller::QuitFromThePauseMenu() {
    Push("Start");
    for (int step = 0; step < 8 && !HasSelected("Quit"); ++step) Nudge({0, -1});
    Push("Submit");
    ASSERT_TRUE(Engine::World::Current().HasQuit()) << "Quit on the pause menu didn't quit";
}

}  // namespace Tarnwick
