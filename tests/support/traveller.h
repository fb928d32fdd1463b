#pragma once

#include "support/game_test.h"

namespace Tarnwick {

class Explorer;

/// Goes between scenes as a player does, with the stick and the buttons: from the title through character select, by
/// the elevator and the map, and out by the pause menu. Every operation runs frames.
class Traveller {
public:
    explicit Traveller(GameTest& game) : game(game) {}

    /// Presses through the title and character select; `CanPlayIn` tells where that leads.
    void StartFromTheTitle();
    /// Waits for the scene to be loaded and the first player to be free to move.
    [[nodiscard]] bool CanPlayIn(std::string_view scene);
    /// Brings every explorer aboard the elevator, holds the ride button and takes the depth that the map offers, or
    /// one that many steps nearer the top. False if a step fails or the map doesn't lead to the level.
    [[nodiscard]] bool Ride(const std::vector<Explorer*>& riders, std::string_view level, int shallower = 0);
    void QuitFromThePauseMenu();
    /// At the end of the game: pulls the printer's lever, reads the score and takes its button on to the credits.
    /// False, with a failure, if a step fails.
    [[nodiscard]] bool SeeTheCredits(Explorer& player);

    /// On the elevator's deck, inside its cage, clear of the gateway.
    static bool IsAboard(Vec3 point);
    /// The names of the pieces that lie aboard, in their order.
    static std::vector<std::string> Cargo();
    static bool HasSelected(std::string_view control);
    /// A tap, and time for the menu to answer it.
    void Push(std::string_view action);
    /// A brief tilt of the stick, as a player moves through a menu.
    void Nudge(Vec2 tilt);

private:
    /// A piece left in the elevator's gateway keeps the gate from shutting: the rider takes it aboard, as cargo.
    static bool ClearTheGateway(Explorer& rider, Vec3 deck);

    GameTest& game;
};

}  // namespace Tarnwick
