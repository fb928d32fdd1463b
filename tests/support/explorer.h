#pragma once

#include "support/hauler.h"

namespace Tarnwick {

/// A player who sees the whole level but acts with the stick and the buttons alone: finds ways, digs them free and
/// hauls pieces along them. Every operation runs frames, and gives false if it doesn't get there.
class Explorer {
public:
    explicit Explorer(GameTest& game, int player = 0) : game(game), index(player), hauler(game, player) {}

    /// Called between the steps of a walk, as for others who follow this player.
    std::function<void()> betweenSteps;

    [[nodiscard]] bool GoTo(Vec3 point);
    /// Ends up on the point, by a cell beside its own where that is taken, as beside a big piece.
    [[nodiscard]] bool StandAt(Vec3 point);
    /// Ends up close to the thing, facing it.
    [[nodiscard]] bool Approach(Vec3 thing);
    /// Ends up on the nearest floor of the cells allowed.
    [[nodiscard]] bool StandOnAny(const std::function<bool(Int2)>& isAllowed);
    /// Up to the piece, to take hold of it; beside one wider than a cell, which can be walked right up to only at its
    /// ends, where that fails.
    [[nodiscard]] bool ComeUpTo(Ref<FossilPiece> piece);
    [[nodiscard]] bool DigOut(Int2 cell);
    /// Waits until no loose roof is coming down.
    void AwaitTheFall();
    /// The dirt that is nearest to the point on foot, if any can be reached; under a loose roof only where there is no
    /// other.
    std::optional<Int2> DirtNear(Vec3 point) const;
    /// Whether the load would lie there, turned so, on ground and in nothing but what gives way (tiles, which a blow or
    /// a giant breaks, loose things and players), with that much room to spare on each side. Pieces that `movable`
    /// holds to be dragged aside first count as giving way too.
    static bool Fits(const Hauler::Load& load, Vec3 pivot, Quat rotation, float room = 0,
                     const std::function<bool(const FossilPiece&)>& movable = {});
    /// The nearest cell with nothing but bare floor for `reach` cells to each side, of those that are allowed.
    static std::optional<Vec3> ClearingNear(Vec3 point, Int2 reach, const std::function<bool(Int2)>& isAllowed = {});
    /// Where only a wall that a blast opens stands in the way to the point: that wall's cell which the way meets first,
    /// and the cell before it, on this side.
    std::optional<std::pair<Int2, Int2>> BlastWallOnTheWay(Vec3 point) const;
    /// Goes that far from the point, or further.
    [[nodiscard]] bool KeepAwayFrom(Vec3 point, float distance);
    /// Digs out the cells that a buried big piece lies in, until it comes loose; `onceOpen` is called after the first.
    [[nodiscard]] bool DigFree(Ref<FossilPiece> buried, const std::function<void()>& onceOpen = {});
    /// The same, with each cell dug out by `digOut`, as by whoever's turn it is.
    [[nodiscard]] bool DigFree(Ref<FossilPiece> buried, const std::function<bool(Int2)>& digOut,
                               const std::function<void()>& onceOpen = {});
    /// Of dirt and moss; false if it breaks meanwhile, as in a crawler's jaws.
    [[nodiscard]] bool BrushClean(Ref<FossilPiece> piece);
    /// Of moss alone, which weighs a piece down and keeps it from snapping; the dirt under it stays.
    [[nodiscard]] bool BrushOffMoss(Ref<FossilPiece> piece);
    /// Digs a way wide enough for both, and brings the piece along it.
    [[nodiscard]] bool Haul(Ref<FossilPiece> piece, Vec3 position, float yaw);
    /// The cells that a hauled piece is brought through, without its own, and how it is turned on the way to each.
    struct HaulingWay {
        std::vector<Int2> cells;
        std::vector<float> yaws;
        bool keepsRoom = false;  ///< With room to spare all along, as a piece wider than a cell keeps where it can.
    };
    /// Of those that go round the stubborn pieces, none if there is none.
    static std::optional<HaulingWay> WayToHaul(const FossilPiece& piece, Vec3 position, float yaw,
                                               const std::vector<Ref<FossilPiece>>& stubborn = {});

    int Seat() const;
    /// Of the player, in the order of joining.
    int Index() const { return index; }
    /// What went wrong last, as "couldn't dig (3.0, 4.0) from (3.0, 5.0)".
    const std::string& LastTrouble() const { return trouble; }

    /// In a zone that may cave in.
    static bool IsUnderALooseRoof(Vec3 point);
    /// Stood on by a wall that only a blast opens.
    static bool IsBlastWall(Int2 cell);
    /// Floor, or dirt that can be dug away.
    static bool IsGround(Int2 cell);
    static bool IsBareFloor(Int2 cell);

    using Way = std::vector<Int2>;
    /// To the nearest open floor that is off the way; false if it still lies on it.
    bool DragAside(Ref<FossilPiece> piece, const Way& way);
    /// The price of a step between two cells; none if it can't be taken.
    using Toll = std::function<std::optional<float>(Int2 from, Int2 to)>;
    /// Without its first cell. Besides its four neighbours, a cell leads to those that `moreSteps` gives for it, if
    /// any.
    static std::optional<Way> CheapestWay(Int2 from, const std::function<bool(Int2)>& isGoal, const Toll& toll,
                                          const std::function<std::vector<Int2>(Int2)>& moreSteps = {});

    static Int2 CellOf(Vec3 point) { return {RoundToInt(point.x), RoundToInt(point.z)}; }
    static Vec3 MiddleOf(Int2 cell) { return {cell.x, 0, cell.y}; }
    /// A point on the floor as "(3.0, 4.5)", for messages.
    static std::string Where(Vec3 point);

private:
    static bool IsBlocked(Vec3 point, const SceneObject* except = nullptr);
    static std::optional<float> WalkingToll(Int2 from, Int2 to);
    /// Through buried pieces too, where it digs them free.
    static std::optional<float> HaulingToll(Int2 from, Int2 to, const SceneObject& load, bool digsFree = false);
    /// Of the pieces laid round the pose, the one to take off again: so that the load slides in from its side, or where
    /// it can be brought there, so that its hauler has room beside it to let go. The nearest to the load first. None if
    /// none would do.
    Ref<FossilPiece> HemmingIn(const FossilPiece& load, Vec3 position, float yaw, bool canBeBrought) const;

    bool Reach(const std::function<bool(Int2)>& isGoal);
    /// Strokes at the piece while it `isDirty`, up close, facing it.
    bool Brush(Ref<FossilPiece> piece, const std::function<bool(const FossilPiece&)>& isDirty);
    /// Drags a piece that lies in a tight spot out into the open, however it turns.
    void TowClear(Ref<FossilPiece> piece);
    /// Drags the loose pieces that lie on the way, but the load, off to its side; false if none moved. Those that
    /// won't come are added to the stubborn.
    bool ClearTheWay(const Way& way, const SceneObject& load, std::vector<Ref<FossilPiece>>& stubborn);
    bool DigBeside(Int2 cell);
    bool StepTo(Vec3 point);
    /// To the middle of the cell, on a way that was found before, as with a piece in tow.
    void StepAlong(Int2 cell);
    bool Holds(Ref<FossilPiece> piece) const;
    Vec3 Here() const;
    /// Notes the trouble, and gives false.
    bool Trouble(std::string what);

    GameTest& game;
    int index;
    Hauler hauler;
    std::string trouble;
    bool towing = false;  ///< On the way to a piece that is in the way.
};

}  // namespace Tarnwick
