#pragma once

#include "support/explorer.h"

namespace Tarnwick {

class GiantFossilHolder;

/// Players who put the final level's giant skeleton together with the stick and the buttons alone. They take the
/// pieces in the order in which the holders wait for them. Each is pushed from behind, a straight stretch at a time,
/// out of the ground that it ploughs through to a spot in the open before its holder; it is turned there, pushed home
/// and let go for the holder to pull in.
class GiantBuilder {
public:
    /// The first of the team does the pushing; `keepUp` brings the others along between stretches.
    GiantBuilder(GameTest& game, std::vector<Explorer*> team, std::function<void()> keepUp = {});

    /// False, with a failure, if a piece doesn't go in.
    [[nodiscard]] bool BuildTheSkeleton();

private:
    struct Approach {
        Vec3 start;  ///< Where the piece is turned, before it is pushed home.
        Vec3 way;    ///< From the holder to there.
    };

    bool LayIn(GiantFossilHolder& holder);
    std::optional<Approach> ApproachTo(const GiantFossilHolder& holder, const Hauler::Load& piece) const;
    /// The corners of the way there, for a piece that keeps its yaw.
    std::optional<std::vector<Vec3>> WayFor(const Hauler::Load& piece, Vec3 to) const;
    /// Pushes the piece straight to the point, from the side that faces away from it.
    bool Push(const Hauler::Load& piece, Vec3 to);
    bool Turn(const Hauler::Load& piece, float yaw);
    /// From the side that faces most nearly along the direction, of those that can be reached, to move it so far.
    bool TakeHold(const Hauler::Load& piece, Vec3 direction, Vec3 travel);
    /// Brings the others to push beside the first, where there is room.
    void JoinIn(const Hauler::Load& piece, Vec3 side, Vec3 stand, Vec3 travel);
    /// Digs the dirt on the line from the point, so far; false if some can't be dug.
    static bool DigAlong(Explorer& digger, Vec3 from, Vec3 travel);
    /// Everyone lets go of the piece; gives what it is given.
    bool Let(bool done);
    bool Fail(std::string_view trying) const;

    GameTest& game;
    std::vector<Explorer*> team;
    Hauler hauler;
    std::vector<Hauler> helpers;  ///< For the others.
    std::function<void()> keepUp;
    std::string piece;  ///< The one being laid, for the failure message.
};

}  // namespace Tarnwick
