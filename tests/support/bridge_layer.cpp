#include "support/bridge_layer.h"

#include "game/grid/level_grid.h"
#include "game/items/special_bridge.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

const Int2 kSides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
/// Stick tilt for the last steps to the edge.
constexpr float kEdging = 0.25f;

TileName KindAt(Int2 cell) {
    return LevelGrid::Instance()->GetTileNameAt(cell.x, cell.y);
}

}  // namespace

bool BridgeLayer::LayFrom(Int2 bank) {
    const auto side = std::ranges::find_if(kSides, [&](Int2 step) {
        return KindAt(bank + step) == TileName::Pit || KindAt(bank + step) == TileName::Bridge;
    });
    if (side == std::end(kSides)) return false;
    const Int2 first = bank + *side;
    if (KindAt(first) == TileName::Bridge) return true;

    std::vector<Ref<SpecialBridge>> bridges = FindAll<SpecialBridge>();
    std::erase_if(bridges, [](Ref<SpecialBridge> each) { return !each->pickupable || each->inElevator; });
    const Vec3 edge = Explorer::MiddleOf(bank);
    std::ranges::stable_sort(bridges, {}, [&](Ref<SpecialBridge> each) { return Distance(each->Position(), edge); });
    const int seat = explorer.Seat();
    for (const Ref<SpecialBridge>& bridge : bridges) {
        if (!bridge || !explorer.Approach(bridge->Position())) continue;
        game.Press("Grab", seat);
        const auto carries = [&] {
            return bridge && GameTest::Player(explorer.Index())->carryObject.Get() == bridge.Get();
        };
        // Held out in front, it goes over the edge when the carrier stands on the bank and faces the pit.
        bool brought = game.RunUntil(carries, 0.5f) && explorer.GoTo(edge);
        if (brought) game.Face(Vec2(*side), explorer.Index());
        // Where the bank is wide, on by small steps until it hangs over the pit.
        const auto overThePit = [&] { return bridge && KindAt(Explorer::CellOf(bridge->Position())) == TileName::Pit; };
        if (brought && !overThePit()) {
            GameTest::SetStick(Vec2(*side) * kEdging, seat);
            brought = game.RunUntil(overThePit, 1.5f);
            GameTest::SetStick({}, seat);
        }
        game.Release("Grab", seat);
        if (brought && game.RunUntil([&] { return KindAt(first) == TileName::Bridge; }, 3)) return true;
        game.RunFrames();
    }
    return false;
}

}  // namespace Tarnwick
