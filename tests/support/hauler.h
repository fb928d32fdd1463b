#pragma once

#include "support/game_test.h"

namespace Tarnwick {

class FossilConnector;
class FossilPiece;
class GiantFossil;

/// Moves fossil pieces as a player does, with the stick and the buttons alone. It goes round the piece that it wants,
/// but finds no way round anything else. Every operation runs frames, and gives false if it doesn't get there.
class Hauler {
public:
    /// From a piece's edge to the middle of a digger who walks past it or takes hold of it.
    static constexpr float kBerth = 0.45f;

    explicit Hauler(GameTest& game, int player = 0) : game(game), index(player) {}

    /// What is hauled, as a player sees it: the thing, and the box that it takes up in its own space.
    struct Load {
        Ref<SceneObject> thing;
        Vec3 middle;
        Vec3 halfSize;  ///< On the floor.
        bool carried = false;

        /// Than a cell, so that it fills a passage three cells wide more than a digger does. What is carried goes where
        /// its digger goes, and is never wide.
        bool IsWide() const { return !carried && std::max(halfSize.x, halfSize.z) > 0.5f; }

        static Load Of(const FossilPiece& piece);
        static Load Of(const GiantFossil& piece);
    };

    /// Takes hold from a free side (another after each failure), brings the piece through the waypoints to the pose,
    /// and lets go. A dragged piece is turned on the way to each waypoint as `turns` gives for it, if it gives any, and
    /// as it will lie otherwise.
    [[nodiscard]] bool Deliver(Ref<FossilPiece> piece, Vec3 position, float yaw, const std::vector<Vec3>& via = {},
                               const std::vector<float>& turns = {});
    [[nodiscard]] bool Deliver(const Load& load, Vec3 position, float yaw, const std::vector<Vec3>& via = {},
                               const std::vector<float>& turns = {});
    /// Delivers the piece of the first connector so that the two meet, and waits for the link.
    [[nodiscard]] bool Attach(Ref<FossilConnector> own, Ref<FossilConnector> theirs, const std::vector<Vec3>& via = {});

    /// Walks round the piece to the side that the direction points at, and drags or lifts it from there.
    [[nodiscard]] bool Grab(Ref<FossilPiece> piece, Vec3 side);
    [[nodiscard]] bool Grab(const Load& load, Vec3 side);
    /// Walks round the dragged piece with its position locked.
    [[nodiscard]] bool TurnTo(float yaw);
    /// In a straight line; a dragged piece with its rotation locked.
    [[nodiscard]] bool MoveTo(Vec3 position, float tolerance = 0.04f);
    void LetGo();
    /// Takes hold from where the player stands, facing the load.
    [[nodiscard]] bool GrabHere(const Load& load);
    /// Whether the digger would have room beside the load at the pose, on any side, to let go of it there, without the
    /// thing given, if any. Other players, who step aside, don't count; pieces laid round the pose do.
    [[nodiscard]] bool HasRoomAt(const Load& load, Vec3 position, float yaw,
                                 const SceneObject* without = nullptr) const;

    /// The seats of players who hold the same load beside this one, and tilt their sticks and hold their locks as it
    /// does.
    std::vector<int> alongside;
    /// Called now and then on a long haul, with the stick at rest, as for others who follow this player.
    std::function<void()> betweenStretches;

private:
    /// The heading is the way that the piece leaves in. Of those with room, the first, or that many further round where
    /// the first ones have failed.
    std::optional<Vec3> FreeSide(const Load& load, Vec3 position, Quat rotation, Vec3 heading, int shift) const;
    /// Lets go and takes hold from another side that has room here and at the position, as a digger does who has backed
    /// into a wall.
    bool Regrip(const Load& load, Vec3 position, int shift);
    bool Holds(const SceneObject& thing) const;
    /// For the digger to stand on the spot: nothing is there but the load, the digger, the thing given if any and,
    /// unless they count, the other players.
    bool HasRoom(Vec3 spot, const SceneObject& load, bool countingOthers, const SceneObject* without = nullptr) const;
    bool GoRound(Vec3 center, float radius, Vec3 side);
    bool Steer(const std::function<Vec3()>& wayLeft, float tolerance, const char* lock = nullptr);
    Ref<PlayerBehaviour> Player() const { return GameTest::Player(index); }
    int Seat() const;

    GameTest& game;
    int index;
    Load held;
    int failures = 0;    ///< Deliveries in a row that didn't arrive.
    float pausedAt = 0;  ///< When the digger last stopped for those who follow.
};

}  // namespace Tarnwick
