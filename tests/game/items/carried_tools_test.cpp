// Lamps, explosives, bridges, platforms, and the devices that hand out tools and power-ups.

#include "engine/physics/physics.h"
#include "game/grid/ground_crack.h"
#include "game/items/dynamic_explosion.h"
#include "game/items/lamp.h"
#include "game/items/special_bridge.h"
#include "game/ui/prompt_factory.h"
#include "game/ui/show_prompt.h"
#include "item_test.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using CarriedToolTest = ItemTest;

// Reads the flag that drives the prompt's animation, so it tells whether the button is being
// shown, not whether pressing it would do anything.
bool IsOffered(Ref<SceneObject> item) {
    return item->GetInChildren<PromptFactory>()->showPrompt->myAnimator.GetBool("Visible");
}

TEST_F(CarriedToolTest, ALampIsCarriedRightedAndBroken) {
    Play({".......", "1......", "......."});
    CountUses();
    const auto lamp = Put("Lamp", Cell(2, 1))->Get<Lamp>();
    // Taken before the first lift and compared once the lamp is down again, so carrying must leave
    // no change in how the body behaves.
    const RigidbodySettings body = lamp->Get<Rigidbody>()->Settings();
    Lift(&lamp->Object());
    // Picking up a lamp that is already held is refused.
    EXPECT_FALSE(lamp->OnPickup(Player()));
    CarryTo(Cell(4, 1));
    RunSeconds(1);
    EXPECT_THAT(lamp->Position(), IsNear(Cell(4, 1), 0.4f));
    EXPECT_EQ(lamp->Get<Rigidbody>()->Settings(), body);
    EXPECT_TRUE(lamp->lampLight->IsActive());

    // Tips the lamp over by a quarter turn, a little above the floor. Lying down it goes dark with
    // a single sound, and lifting it lights it again.
    lamp->Object().SetPose(Cell(5, 1) + kUp * 0.25f, FromEuler(90, 0, 0));
    RunSeconds(1);
    EXPECT_FALSE(lamp->lampLight->IsActive());
    EXPECT_EQ(CountHeard("Lamp_Fallover"), 1);
    lamp->Object().SetPosition(lamp->Position() - kForward * 0.25f);
    Lift(&lamp->Object());
    EXPECT_TRUE(lamp->lampLight->IsActive());
    // By now the lamp has been lifted twice, yet it counts as one use.
    EXPECT_THAT(uses, ElementsAre(ItemType::Lamp));

    // Even a hundredth of a point of damage breaks a lamp. The object is gone within two frames.
    lamp->OnDamage(0.01f, &Player()->Object());
    RunFrames(2);
    EXPECT_FALSE(lamp);
    EXPECT_EQ(CountHeard("Lamp_Destroy"), 1);
}

// The level is defined by hand because its world has to be Lab. There the stick shows no prompt,
// and pressing the button in front of it does not light it.
TEST_F(CarriedToolTest, InTheLabALampStaysDarkAndNothingCanBeLit) {
    DefineLevel("Lab", R"(world: Lab  version: 1.0000.00.01  origin: [20 20]  map: ["1...."])");
    EnterLevel("Lab");
    const auto lamp = Put("Lamp", Cell(4, 0))->Get<Lamp>();
    const auto stick = Put("Dynamite", Cell(2, 0));
    Approach(stick);
    EXPECT_FALSE(IsOffered(stick));
    Tap("Action");
    EXPECT_FALSE(stick->Get<DynamicExplosion>()->detonated);
    EXPECT_FALSE(lamp->lampLight->IsActive());
}

TEST_F(CarriedToolTest, AStickOffersItsButtonToWhoeverFacesItUntilItIsLifted) {
    Play({"1......"});
    const auto stick = Put("Dynamite", Cell(2, 0));
    Approach(stick);
    EXPECT_TRUE(IsOffered(stick));
    // Turning away is enough to hide the prompt; the player has not moved.
    Face({-1, 0});
    EXPECT_FALSE(IsOffered(stick));
    Lift(stick);
    EXPECT_FALSE(IsOffered(stick));
}

TEST_F(CarriedToolTest, ABarrelLetGoAtAWallLandsOnTheFloorWithOneThud) {
    Play({"1...#"});
    const auto barrel = Put("Barrel", Cell(2, 0));
    Lift(barrel);
    // Walks on against the wall for longer than the way takes, so the barrel is pressed to it when
    // let go. The wall begins at 3.5, and a barrel that stays below 3.3 has not been pushed into
    // it.
    SetStick(kEast);
    RunSeconds(1.5f);
    SetStick({});
    Release("Grab");
    RunSeconds(2);
    EXPECT_LT(barrel->Position().x, Cell(3.3f, 0).x);
    EXPECT_NEAR(barrel->Position().y, 0, 0.02f);
    EXPECT_EQ(CountHeard("DynamiteBarrel_Drop"), 1);
}

/// A thing, and the sound with which it lands once it is let go.
class LandingTest : public ItemTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(LandingTest, EachThingLetGoLandsWithASoundOfItsOwn) {
    const auto& [thing, sound] = GetParam();
    Play({"1...."});
    Lift(Put(thing, Cell(2, 0)));
    Release("Grab");
    RunSeconds(1.5f);
    // Kept in a variable because both counts need the same list. The second makes sure that
    // nothing also lands with the sound of a barrel.
    const std::vector<std::string> heard = TakeSounds();
    EXPECT_EQ(std::ranges::count(heard, fmt::format("event:/SFX/{}", sound)), 1);
    EXPECT_EQ(std::ranges::count(heard, "event:/SFX/DynamiteBarrel_Drop"), 0);
}

INSTANTIATE_TEST_SUITE_P(Things, LandingTest,
                         testing::Values(std::pair("Dynamite", "Item_Drop"), std::pair("GemLava", "Gem_Drop"),
                                         std::pair("Idol", "Idol_Drop"), std::pair("RewardBox", "Item_Drop")));

TEST_F(CarriedToolTest, BarrelsSetEachOtherOffAndClearRockAndBridges) {
    Play({"..........r.#", "1..........==", "............#"});
    CountUses();
    // The barrels are two cells apart, near enough to set each other off. The spared one at (1, 2)
    // is four columns from the nearest of them and must stay whole.
    for (const float column : {5.0f, 7.0f, 9.0f}) Put("Barrel", Cell(column, 1));
    const auto spared = Put("Barrel", Cell(1, 2));
    const auto lamp = Put("Lamp", Cell(7, 0));
    const auto gem = Put("GemLava", Cell(6, 2));
    Approach(&FindFirst<DynamicExplosion>()->Object());
    Tap("Action");
    // A second press on a lit barrel must neither count as another use nor put the fuse out.
    Tap("Action");
    ASSERT_TRUE(WalkTo(Cell(0, 1)));
    RunSeconds(2);
    // Two seconds after the player is back at column 0 the fuse is still burning, which leaves
    // time to get away.
    EXPECT_EQ(CountHeard("DynamiteBarrel_Explode"), 0);

    RunSeconds(6);
    EXPECT_EQ(CountHeard("DynamiteBarrel_Explode"), 3);
    EXPECT_THAT(uses, ElementsAre(ItemType::Dynamite));
    // The rock lies diagonally next to the barrel at column 9 and is cleared down to the floor.
    EXPECT_EQ(KindAt(10, 2), TileName::Ground);
    EXPECT_EQ(KindAt(12, 1), TileName::Pit);
    EXPECT_FALSE(lamp);
    EXPECT_GT(Distance(gem->Position(), Cell(6, 2)), 0.1f);
    const auto cracks = FindAll<GroundCrack>();
    EXPECT_THAT(cracks, SizeIs(3)) << "each blast splits the floor";
    for (const Ref<GroundCrack>& crack : cracks) EXPECT_NEAR(crack->Position().y, 0, 0.01f);

    // Their smoke has not cleared yet, but they are gone for good.
    EXPECT_FALSE(spared->Get<DynamicExplosion>()->detonated);
    EnterLevel(kTestLevel);
    // The one left is the spared barrel. The three that blew up must not come back when the level
    // is entered again.
    EXPECT_THAT(FindAll<DynamicExplosion>(), SizeIs(1));
}

TEST_F(CarriedToolTest, LitDynamiteThatIsNotPutDownKnocksItsCarrierOut) {
    Play({"1...."});
    const auto stick = Put("Dynamite", Cell(2, 0));
    Approach(stick);
    Tap("Action");
    Press("Grab");
    // Waits until the stick is really in hand, as the case is about a fuse that burns down while
    // it is held.
    ASSERT_TRUE(RunUntil([&] { return stick->Get<DynamicExplosion>()->isHeld; }, 1));
    const Ref<PlayerBehaviour> digger = Player();
    ASSERT_TRUE(RunUntil([&] { return digger->IsDown(); }, 6));
    // The blast also takes the stick out of the carrier's hands, before its object disappears.
    EXPECT_FALSE(stick->Parent());
    EXPECT_TRUE(RunUntil([&] { return !stick; }));
}

TEST_F(CarriedToolTest, OnlyLavaSetsOffWhatFallsIntoAPit) {
    // Both levels are built from the same text, even with the same world, so the level's name is
    // all that can make the difference. The stick is never lit; only the fall into the pit can set
    // it off.
    for (const auto& [level, blasts] : {std::pair{"SomeDigSite", 0}, {"SomeLava", 1}}) {
        DefineLevel(level, R"(world: DigSite  version: 1.0000.00.01  origin: [20 20]  map: ["1.....o"])");
        EnterLevel(level);
        Put("Dynamite", Cell(6, 0));
        RunSeconds(1);
        EXPECT_EQ(CountHeard("Dynamite_Explode"), blasts);
    }
}

TEST_F(CarriedToolTest, ABridgeSpansAPitIsWalkedAndCollapses) {
    Play({"....ooo..", "1...ooo..", "....ooo.."});
    const auto roll = Put("Bridge", Cell(2, 1));
    Lift(roll);
    // The place given here is where the load should end up: the first pit cell, next to the near
    // bank. From there the bridge spans columns 4 to 6.
    CarryTo(Cell(4, 1));
    RunSeconds(0.8f);
    for (const float column : {4.0f, 5.0f, 6.0f}) EXPECT_EQ(KindAt(column, 1), TileName::Bridge);
    // The roll is used up and lives on only as tiles.
    EXPECT_FALSE(roll);
    ASSERT_TRUE(WalkTo(Cell(8, 1)));
    EXPECT_NEAR(Player()->Position().y, 0, 0.05f);

    // Crushing the far cell brings down the near one too, since the bridge falls as a whole.
    LevelGrid::Instance()->GetTileAt(Cell(6, 1))->Get<ICanCrush>()->OnCrush();
    EXPECT_TRUE(RunUntil([] { return KindAt(4, 1) == TileName::Pit; }));
}

TEST_F(CarriedToolTest, ABridgeWithNoFarBankIsLost) {
    Play({"....oo#", "1...oo#", "....oo#"});
    CountUses();
    // Takes away the tile at column 6 of row 2. In row 1 the pit then ends at a wall and in row 2
    // at nothing, and neither will do as a far bank.
    LevelGrid::Instance()->DestroyTileAt(26, 22);
    for (const float row : {1.0f, 2.0f}) {
        ASSERT_TRUE(WalkTo(Cell(0, row)));
        const auto roll = Put("Bridge", Cell(2, row));
        Lift(roll);
        CarryTo(Cell(4, row));
        RunSeconds(2.1f);
        EXPECT_EQ(KindAt(4, row), TileName::Pit);
        EXPECT_EQ(CountHeard("Bridge_Destroy"), 1);
        EXPECT_FALSE(roll);
    }
    // Both bridges count as used, although neither was laid.
    EXPECT_THAT(uses, ElementsAre(ItemType::Bridge, ItemType::Bridge));
}

TEST_F(CarriedToolTest, BridgesAndPlatformsAreLetGoAtRestAndLeaveNothingOnTheCarrier) {
    Play({".....", "1....", "....."});
    for (const char* name : {"Bridge", "Platform"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WalkTo(Cell(0, 1)));
        const auto load = Put(name, Cell(2, 1));
        Lift(load);
        // If a held body gathered speed, ten seconds would be long enough for it to shoot off when
        // let go.
        RunSeconds(10);
        Release("Grab");
        RunFrames(2);
        EXPECT_LT(Length(load->Get<Rigidbody>()->velocity), 1);
        RunSeconds(1);
        EXPECT_NEAR(load->Position().y, 0, 0.05f);

        Press("Grab");
        RunSeconds(0.3f);
        // While something is carried, the player has an extra box collider in front.
        EXPECT_TRUE(Player()->frontCheckTransform->Get<BoxCollider>());
        // The load vanishes while it is still held, so the collider has to be removed without any
        // help from it.
        load->Destroy();
        Release("Grab");
        RunFrames(2);
        EXPECT_FALSE(Player()->frontCheckTransform->Get<BoxCollider>());
    }
}

TEST_F(CarriedToolTest, APlatformCoversAPitOnlyOnceItHasBeenCarried) {
    Play({"....o.", "1...o.", "......"});
    // Put straight onto a pit, this one leaves it open; being over a pit is not enough without
    // having been carried.
    Put("Platform", Cell(4, 2));
    const auto boards = Put("Platform", Cell(2, 1));
    Lift(boards);
    CarryTo(Cell(4, 1));
    RunSeconds(1.5f);
    EXPECT_FALSE(boards);
    EXPECT_EQ(KindAt(4, 1), TileName::Custom1);
    EXPECT_EQ(KindAt(4, 2), TileName::Pit);
}

TEST_F(CarriedToolTest, AHatchHandsOutOneItemForEachStepOnItsPlate) {
    Play({"...", ".H.", "...", "...", "...", ".1."}, "legend { H { scene: DynamiteSpawner } }");
    RunSeconds(1);
    ASSERT_TRUE(WalkTo(Cell(1, 2)));
    ASSERT_THAT(FindAll<DynamicExplosion>(), SizeIs(1));
    EXPECT_THAT(FindFirst<DynamicExplosion>()->Position(), IsNear(Cell(1, 4), 0.05f));
    // Named after its kind and grid cell: H is in column 1, row 4. Walking to row 2 has already
    // brought out the first stick.
    const Ref<SceneObject> hatch = Object("DynamiteSpawner 21 24");
    // A call right after the first item gives nothing, and one a second later does, so the hatch
    // needs less than a second to be ready again.
    hatch->Send("OnCall");
    EXPECT_THAT(FindAll<DynamicExplosion>(), SizeIs(1));
    RunSeconds(1);
    hatch->Send("OnCall");
    EXPECT_THAT(FindAll<DynamicExplosion>(), SizeIs(2));
}

TEST_F(CarriedToolTest, AHatchPutsNoLampIntoRock) {
    Play({"....###", "1...###", "....###"});
    RunSeconds(1);
    // This spawner sits inside the solid columns 4 to 6 and must give nothing, while the same call
    // on open floor gives a lamp.
    Put("LampSpawner", Cell(5, 1))->Send("OnCall");
    EXPECT_THAT(FindAll<Lamp>(), IsEmpty());
    Put("LampSpawner", Cell(2, 1))->Send("OnCall");
    EXPECT_THAT(FindAll<Lamp>(), SizeIs(1));
}

TEST_F(CarriedToolTest, EachKindOfPondGivesItsPowerupOnce) {
    Play({"1.a..a..b..c."}, "legend { a { scene: SpeedPond }  b { scene: DigPond }  c { scene: StrengthPond } }");
    // The way leads through all four ponds, two of them for speed. Only three activate, and the
    // speed bonus is 2 once, so the second speed pond adds nothing.
    ASSERT_TRUE(WalkTo(Cell(11, 0)));
    EXPECT_EQ(CountHeard("Powerpond_Activate"), 3);
    EXPECT_EQ(Player()->bonusMaxSpeed, 2);
    EXPECT_GT(Player()->bonusDig, 0);
    EXPECT_GT(Player()->bonusDrag, 0);

    Player()->LoseAllPowerups();
    RunFrames();
    // One closing sound for each power-up that was held.
    EXPECT_EQ(CountHeard("Powerup_End"), 3);
    EXPECT_EQ(Player()->bonusMaxSpeed, 0);
}

}  // namespace
}  // namespace Tarnwick
