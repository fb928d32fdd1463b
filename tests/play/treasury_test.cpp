// 07DigSite's chain of gems, played by the stick and the buttons: the gem in the rock mound opens the treasury's gate,
// the reward box in there gives the gem for the door north of it, and behind that door stands the idol.

#include "game/items/gem_door.h"
#include "game/items/gem_door_slab.h"
#include "game/items/idol.h"
#include "game/items/reward_box.h"
#include "game/players/player_behaviour.h"
#include "support/explorer.h"

namespace Tarnwick {
namespace {

class Treasury : public GameTest {
protected:
    Treasury() {
        Launch();
        EnterLevel("07DigSite");
    }

    static std::vector<Ref<SceneObject>> Gems() { return Scenes().FindTagged("Gem"); }

    /// Digs the gem free if it is buried, lifts it and lets it go over the thing.
    [[nodiscard]] bool BringAGemTo(Ref<SceneObject> gem, Vec3 thing) {
        if (!gem || !explorer.DigOut(Explorer::CellOf(gem->Position())) || !explorer.Approach(gem->Position()))
            return false;
        Press("Grab");
        const bool lifted = RunUntil([] { return Player()->carryObject != nullptr; }, 1);
        const bool there = lifted && explorer.Approach(thing);
        Release("Grab");
        RunSeconds(0.5f);
        return there;
    }

    Explorer explorer{*this};
};

TEST_F(Treasury, TheGemOfTheMoundOpensTheWayToTheBoxWhoseGemOpensTheWayToTheIdol) {
    const Ref<RewardBox> box = FindFirst<RewardBox>();
    const Ref<GemDoor> door = FindFirst<GemDoor>();
    const Ref<Idol> idol = FindFirst<Idol>();
    ASSERT_TRUE(box && door && idol);
    ASSERT_EQ(Gems().size(), 1u) << "One gem lies in the level at first";
    EXPECT_FALSE(explorer.Approach(box->Position())) << "The treasury is open before its gem is laid";

    const Ref<GemDoorSlab> slab = FindFirst<GemDoorSlab>();
    ASSERT_TRUE(slab);
    ASSERT_TRUE(BringAGemTo(Gems().front(), slab->Position())) << explorer.LastTrouble();
    ASSERT_TRUE(RunUntil([] { return Gems().empty(); }, 2)) << "The slab doesn't take the gem";
    // The slab shows its gate opening, and then lets the players go.
    ASSERT_TRUE(RunUntil([] { return Player()->allowInput; }, 10));
    RunSeconds(1);

    EXPECT_FALSE(explorer.Approach(idol->Position())) << "The idol can be reached before its door opens";
    ASSERT_TRUE(explorer.Approach(box->Position()))
        << "The treasury's gate didn't let the player through: " << explorer.LastTrouble();
    Hold("Special", 3);
    // An open box crumbles away once it has spilled.
    ASSERT_TRUE(RunUntil([&] { return (!box || box->opened) && !Gems().empty(); }, 3)) << "The reward box gives no gem";

    // The door takes its gem in the socket before it.
    ASSERT_TRUE(BringAGemTo(Gems().front(), door->Position() - kForward * 1.3f)) << explorer.LastTrouble();
    ASSERT_TRUE(RunUntil([&] { return door->triggered; }, 2)) << "The gem door doesn't take the box's gem";
    // The door's bar takes a moment to rise out of the way.
    RunSeconds(3);
    EXPECT_TRUE(explorer.Approach(idol->Position())) << "The idol can't be reached: " << explorer.LastTrouble();
}

}  // namespace
}  // namespace Tarnwick
