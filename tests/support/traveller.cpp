#include "support/traveller.h"

#include "engine/widgets/selection.h"
#include "game/fossils/fossil_piece.h"
#include "game/players/player_behaviour.h"
#include "support/explorer.h"

namespace Tarnwick {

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

std::vector<std::string> Traveller::Cargo() {
    std::vector<std::string> names;
    for (const Ref<FossilPiece>& piece : FindAll<FossilPiece>()) {
        if (Distance(piece->Position(), Loader::Instance()->GetElevatorPosition()) < 1.5f) names.push_back(piece->Name());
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

bool Traveller::Ride(const std::vector<Explorer*>& riders, std::string_view level, int shallower) {
    // Side by side on the deck, clear of the cargo in its middle.
    const Vec3 deck = Loader::Instance()->GetElevatorPosition();
    for (size_t rider = 0; rider < riders.size(); ++rider) {
        const Vec3 spot = deck + Vec3(rider % 2 == 0 ? -0.8f : 0.8f, 0, rider < 2 ? -0.4f : 0.4f);
        if (!riders[rider]->GoTo(spot)) return false;
    }
    game.Hold("Special", 1.5f, riders.front()->Seat());
    // The map moves on to the level that was just unlocked.
    if (!game.RunUntil([] { return HasSelected("Depth"); }, 20)) return false;
    for (int step = 0; step < shallower; ++step) Nudge({0, 1});
    Push("Submit");
    return CanPlayIn(level);
}

void Traveller::QuitFromThePauseMenu() {
    Push("Start");
    for (int step = 0; step < 8 && !HasSelected("Quit"); ++step) Nudge({0, -1});
    Push("Submit");
    ASSERT_TRUE(Engine::World::Current().HasQuit()) << "Quit on the pause menu didn't quit";
}

}  // namespace Tarnwick
