#pragma once

#include "support/explorer.h"

namespace Tarnwick {

class SchematicDoor;
class SchematicDoorTemplate;

/// What a level's builder tells the campaign's players where looking alone would lead them astray. Each level needs
/// at most one row of these, and most need none.
struct LevelHints {
    std::string level;
    /// Crawlers break what is buried: stand a lamp beside each buried piece, where one can be brought, while digging
    /// it free.
    bool lampByBuriedPieces = false;
    /// Crawlers gnaw the pieces on the outlines: stand a lamp beside them before laying the first, and again before
    /// each of the others where a haul has shoved it away or knocked it over.
    bool lampByTheDoors = false;
    /// A barrel or a stick that opens the way, as the first of a chain: the one nearest to this point is lit, from
    /// the side that the team comes from, before the doors.
    std::optional<Vec3> setOff;
    /// Where the way on crosses a chasm: the cells of its bank from which a bridge is laid over it, one from each.
    std::vector<Int2> bridgesFrom;
    /// Where the way from the elevator down to the floor runs over what the map shows as wall, as down a ramp: the
    /// points to walk through, in order.
    std::vector<Vec3> wayDown;
    /// The level's idol can be had, over a bridge if there is one: after the doors, the team reads its note and
    /// brings it aboard the elevator.
    bool takeTheIdol = false;
    /// A fault of the level that keeps the team from finishing it. The run stops there and says so, as a skipped
    /// test, until the level is mended and the row loses this.
    std::string fault;
};

/// A team of players who see the whole level but act with the stick and the buttons alone, and open its doors: they
/// find each shut door, learn from its outlines which pieces it wants, take those where they lie loose or dig for them,
/// and haul them onto the outlines. Several take turns at the work: each tile is dug, each piece hauled and each lamp
/// brought by the next in turn, while the others keep near whoever is at it. They brush a piece where that pays and
/// nothing threatens it once they have sent off the crawlers near it: moss off one that they are about to haul, the
/// piece that rides along once it lies on the deck, and, before the last piece goes in, laid ones that dirt has settled
/// on again. A piece's dirt alone they leave, as its outline wipes that off. Where they get stuck, the test fails with
/// the level, the door, the piece and what they were trying.
class CampaignPlayer {
public:
    explicit CampaignPlayer(GameTest& game, int players = 1);

    /// Every door of the level that is shut, or on the last level the giant skeleton; false, with a failure, if one
    /// stays shut or the level has neither.
    [[nodiscard]] bool OpenTheDoors(const LevelHints& hints);
    /// The nearest loose piece whose name begins so, dug for near the point if need be; none, with a failure, if it
    /// finds none.
    Ref<FossilPiece> Unearth(std::string_view name, Vec3 near);
    /// Hauls a loose piece that is dragged, not carried, onto the elevator's deck to ride along, unless one lies aboard
    /// already; none, with a failure, if it can't.
    Ref<FossilPiece> LoadCargo();

    /// Takes the idol, where the hints say so; false, with a failure, if it can't.
    [[nodiscard]] bool TakeTheIdol(const LevelHints& hints);

    /// Walks over the nearest pile of coins that can be reached, if need be by blasting a wall, or digs by the elevator
    /// for one; false, with a failure, if the cash doesn't grow.
    [[nodiscard]] bool PickUpCoins();

    /// The first player, who reads the hints: lays the bridges, lights the barrels and fetches the coins and the idol.
    Explorer& Lead() { return team.front(); }
    /// All of them, with the first at work, whom the others follow, as on the way to the elevator.
    std::vector<Explorer*> Team();
    /// The pieces that the team has brushed in that level, as "SkullBat (moss)".
    std::vector<std::string> BrushedIn(const std::string& level) const;
    /// Those that it would have brushed there, but left as they were for a danger that it couldn't send off.
    std::vector<std::string> LeftDirtyIn(const std::string& level) const;
    /// The skeletons that went in there, to doors or for cash, and how many of them clean.
    struct Skeletons {
        int all = 0;
        int clean = 0;
    };
    Skeletons SkeletonsIn(const std::string& level) const;

private:
    /// Sets that member to work, whom the others keep near.
    Explorer& Hand(size_t member);
    /// The next member in turn, set to work.
    Explorer& TakeTurn() { return Hand(nextHand++ % team.size()); }
    Explorer& Worker() { return team[worker]; }
    /// Sets the next in turn to the job, and the one after where it fails; false if it fails for all.
    bool InTurn(const std::function<bool(Explorer&)>& job);
    Ref<FossilPiece> Unearth(const std::function<bool(const FossilPiece&)>& wanted, Vec3 near);
    bool OpenTheDoor(Ref<SchematicDoor> door);
    /// Everyone walks the hinted way down from the elevator, if there is one.
    bool GoDown();
    bool FillTheOutline(Ref<SchematicDoor> door, Ref<SchematicDoorTemplate> outline);
    /// Drags off the door's empty outlines the loose pieces of other kinds, and lays again each piece that lies askew
    /// on its own outline, as one that a haul has knocked.
    void SetStraight(const SchematicDoor& door);
    /// Near the piece that is being hauled, if one is.
    bool IsBesideTheLoad(Vec3 point) const;
    /// That member hauls the piece to the pose, with the others clear of it.
    bool Haul(Explorer& hauler, Ref<FossilPiece> piece, Vec3 position, float yaw);
    /// Takes the next digger's turn at the dirt nearest to the point.
    bool DigNear(Vec3 point);
    /// Swings at each crawler that has come near the one at work, which sends it off; whoever is nearest to it swings.
    void FendOffCrawlers();
    /// The same for those that have come near whatever `guarded` gives the place of.
    void FendOffCrawlersFrom(const std::function<Vec3()>& guarded);
    /// Brings the others near the one at work, or turns them to it, but the walker, who is on the way somewhere; they
    /// would go home if they stood idle. They keep clear of a piece that is being hauled.
    void KeepUp(size_t walker = SIZE_MAX);
    /// The same, while that member walks or hauls, where another has fallen behind or stood still for long.
    void KeepUpOnTheWay(size_t walker);
    /// Digs away every tile over a piece that spans several cells.
    bool DigFree(Ref<FossilPiece> piece);
    /// Carries the nearest lamp, lit or knocked over, to the open floor nearest the point, of the cells allowed, and
    /// sets it down there until it stands lit, unless one already stands lit on an allowed cell as near; false if none
    /// can be brought. The piece may then be lost to crawlers, but the level may have another.
    bool SetALampBy(Vec3 point, const std::function<bool(Int2)>& isAllowed = {});
    /// Steps on the plate of a hatch that gives lamps, if the level has one; false if none came.
    bool FetchALamp(Explorer& bearer);
    /// Sets a lamp beside the door's outlines, on none of them, and between them and the gate where there is room,
    /// unless one already stands near enough to guard them, which is only set up again where it has been knocked over.
    void GuardTheOutlines(const SchematicDoor& shut);
    /// Lights the barrel or stick nearest to the point, stands back and waits until all that it sets off has gone.
    bool SetOff(Vec3 near);
    /// The one at work brushes the moss off a piece that is about to be hauled, which it weighs down threefold, where
    /// that is safe. The dirt stays: an outline wipes that off the piece that is laid on it.
    void BrushOffMoss(Ref<FossilPiece> piece);
    /// Whether that outline is the door's last that is empty, which the piece laid on it opens.
    static bool IsLastEmpty(const SchematicDoor& shut, const SchematicDoorTemplate& outline);
    /// Before the last piece goes in, which opens the door and hands in its skeleton, the one at work brushes the
    /// pieces laid on the other outlines clean where dirt has settled on them again and that is safe: a skeleton handed
    /// in clean and whole counts as a perfect one.
    void BrushTheLaidPieces(const SchematicDoor& shut);
    /// The one at work brushes the piece that rides along clean, dirt and moss, once it lies on the deck, where that is
    /// safe: it fetches more clean once it is sold.
    void BrushTheCargo(Ref<FossilPiece> cargo);
    /// Whether nothing threatens the piece for the while of a brushing: no crawler or lavamander is about near it, and
    /// no roof over it may come down.
    static bool IsSafeToBrush(const FossilPiece& piece);
    /// Sends off the crawlers near the piece, where it isn't safe to brush; whether it is then. One that is still
    /// threatened is noted as left dirty.
    bool MakeSafeToBrush(Ref<FossilPiece> piece);
    /// Notes the piece brushed in the level, and what of.
    void CountBrushed(const FossilPiece& piece, std::string_view what);
    void CountLeftDirty(const FossilPiece& piece);
    /// Adds a failure that says where the team is and what it was doing; always false.
    bool Fail(std::string_view trying) const;

    GameTest& game;
    std::vector<Explorer> team;
    size_t nextHand = 0;  ///< Whose turn is next.
    size_t worker = 0;    ///< The member at work.
    bool keepingUp = false;
    LevelHints hints;
    Referent listening;
    std::vector<std::string> lost;                     ///< Pieces that broke while the team opened the level's doors.
    std::map<const FossilPiece*, std::string> causes;  ///< Of breaks that the game blames on something.
    std::string door;                                  ///< The one being opened, for the failure message.
    std::string piece;                                 ///< The one being looked for or hauled.
    Ref<FossilPiece> load;                             ///< The one being hauled.
    std::map<std::string, std::vector<std::string>> brushed;  ///< By level.
    std::map<std::string, std::vector<std::string>> leftDirty;
    std::map<std::string, Skeletons> handedIn;
};

}  // namespace Tarnwick
