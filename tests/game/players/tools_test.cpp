/*
 * Checks what the Action button does with tiles, bare walls and pieces, and how powerups, scene
 * rules and skins change a digger. The tests press or hold the button in the lane of DiggerTest,
 * then compare the noted actions with the state of the tile or piece. TakeActions empties the
 * notes as it reads them, so each check sees only what came since the last. Tile and IsDug take
 * the same index along the lane.
 */
#include "digger_test.h"
#include "engine/render/mesh_renderer.h"
#include "game/fossils/fossil_piece.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "game/items/powerup.h"
#include "game/players/change_player_controls.h"
#include "game/players/player_skins.h"

namespace Tarnwick {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class ToolsTest : public DiggerTest {
protected:
    static Ref<TileBasic> Tile(float index) { return LevelGrid::Instance()->GetTileAt(Along(index)); }
    // A cell counts as dug when it can be walked on, so this is also true of one that never had
    // any dirt.
    static bool IsDug(float index) { return LevelGrid::Instance()->IsPositionWalkable(Along(index)); }
    // Activates the powerup directly, without a walk to pick it up. The result turns false once
    // the powerup is gone.
    static Ref<Powerup> Give(const std::string& name) {
        const Ref<Powerup> powerup = Put(name, {})->Get<Powerup>();
        powerup->Activate(Player());
        return powerup;
    }
};

TEST_F(ToolsTest, HoldingActionSwingsUntilTheTileBreaksAndThenStops) {
    PlayLane(".h..");
    // Three swings use up the durability, and the last is noted as DigBreak. The hold lasts long
    // enough for more swings, so the exact list shows that they stop.
    Tile(1)->durability = 3;
    Hold("Action", 2.5f);
    EXPECT_THAT(TakeActions(), ElementsAre("Dig", "Dig", "DigBreak"));
    EXPECT_TRUE(IsDug(1));
}

TEST_F(ToolsTest, HoldingActionAndTheStickTunnelsThroughEveryKindOfDirtUpToTheWall) {
    PlayLane(".shrs");
    SetStick(kEast);
    for (int cell = 1; cell <= 4; ++cell) {
        // The stick stays pushed, and this moment brings the digger up to the next tile before the
        // button is pressed.
        RunSeconds(0.4f);
        Press("Action");
        ASSERT_TRUE(RunUntil([&] { return IsDug(cell); }, 5)) << cell;
        Release("Action");
        RunSeconds(0.3f);
    }
    RunSeconds(0.5f);
    // Forgets the tunnelling, so that only the swings at the wall are compared.
    TakeActions();
    Hold("Action", 1);
    EXPECT_THAT(TakeActions(), ElementsAre("DigFail", "DigFail"));
    EXPECT_THAT(TakeSounds(), Contains("event:/SFX/Dig_PickaxeBounce"));
}

TEST_F(ToolsTest, HitsThatLandAtOnceStillComeOneSwingApart) {
    PlayLane(".h..");
    // Without the animator's timing each hit lands as the swing begins. The pace must then come
    // from elsewhere: 0.6 seconds allow two hits, from 10 to 8, and not one in every frame.
    Player()->animatorControlsDig = false;
    Tile(1)->durability = 10;
    Hold("Action", 0.6f);
    EXPECT_EQ(Tile(1)->durability, 8);
}

TEST_F(ToolsTest, ASwingThatIsCutOffGivesControlBack) {
    PlayLane("s...");
    Player()->Object().SetPose(Along(1), AngleAxis(-90, kUp));
    Tap("Action");
    // Hiding the figure breaks off the animation in mid-swing, so its end never comes to give
    // control back.
    Player()->SetVisible(false);
    Player()->SetVisible(true);
    Hold("Action", 2);
    EXPECT_TRUE(IsDug(0));
    EXPECT_TRUE(CanWalk());
}

TEST_F(ToolsTest, WithNothingToDigActionBrushesThePieceInFront) {
    PlayLane("....");
    const Ref<FossilPiece> piece = Put("FossilPiece", Along(1))->Get<FossilPiece>();
    RunSeconds(0.6f);
    piece->GetDirty();
    const float dirt = piece->myProperties.currentDirtiness;
    for (int stroke = 0; stroke < 2; ++stroke) {
        Tap("Action");
        // Long enough for one stroke to finish before the next tap; each takes one off the dirt.
        RunSeconds(0.27f);
    }
    EXPECT_THAT(TakeActions(), ElementsAre("Sweep", "Sweep"));
    EXPECT_EQ(piece->myProperties.currentDirtiness, dirt - 2);
}

TEST_F(ToolsTest, ASceneWithholdsThePickaxeUntilItHandsItOut) {
    PlayLane(".s..");
    const Ref<ChangePlayerControls> rules = SceneObject::Create("Rules")->Add<ChangePlayerControls>();
    rules->enablePickaxe = false;
    RunFrames(4);
    EXPECT_FALSE(Player()->playerAnimaton->pickaxe->IsActive());
    // The tile is right in front, but without a pickaxe the button falls back to brushing and
    // leaves it standing.
    Hold("Action", 1);
    EXPECT_THAT(TakeActions(), Contains("Sweep"));
    EXPECT_FALSE(IsDug(1));

    rules->SetPlayerPickaxes(true);
    Hold("Action", 2);
    EXPECT_TRUE(IsDug(1));
}

TEST_F(ToolsTest, PowerupsStackByAttachPointAndEndWithAKnockOut) {
    PlayLane(".h..");
    // A reference, not a copy, so the later checks read the overrides as they are then.
    const Properties& pickaxe = Player()->playerAnimaton->pickaxe->Get<MeshRenderer>()->overrides;
    Give("PowerupSpeed");
    const Ref<Powerup> second = Give("PowerupSpeed");
    Give("PowerupDig");
    Tile(1)->durability = 3;
    Hold("Action", 0.3f);
    // The second powerup of the same kind does not stay as an object of its own, while the one for
    // digging is kept beside the first.
    EXPECT_FALSE(second);
    EXPECT_EQ(Player()->bonusMaxSpeed, 2);
    // Three points of durability go in a single swing, where a digger without the powerup needs
    // three.
    EXPECT_THAT(TakeActions(), ElementsAre("DigBreak"));
    EXPECT_EQ(pickaxe.GetFloat("_FresnelStrength"), 50);

    // A knock-out must take back everything the powerups gave, the bonuses as well as the look of
    // the pickaxe.
    Player()->OnBreak();
    EXPECT_FALSE(Player()->HasPowerup());
    EXPECT_THAT((std::array{Player()->bonusMaxSpeed, Player()->bonusMinSpeed, Player()->bonusDig}), Each(0));
    EXPECT_THAT(pickaxe.Entries(), IsEmpty());
}

TEST_F(ToolsTest, APowerupsTimeRunsOnThroughAChangeOfLevel) {
    DefineTemplate("Brief", "base: PowerupStrength Powerup { duration: 10 }");
    PlayLane("....");
    // Taken before the change of level, so a timer that started again or stood still during the
    // loading would miss it by more than 0.1.
    const float end = Time().Now() + 10;
    Give("Brief");
    ChangeLevel();
    EXPECT_TRUE(Player()->HasDragPowerup());
    ASSERT_TRUE(RunUntil([] { return !Player()->HasPowerup(); }));
    EXPECT_NEAR(Time().Now(), end, 0.1f);
}

TEST_F(ToolsTest, ASkinChangesOnlyItsOwnSurfaces) {
    const Ref<SceneObject> figure = Put("RavoFigure", {});
    // Lists the materials in use now, each name once, so it can be called again after the skins
    // have changed.
    const auto materials = [&] {
        std::vector<std::string> names;
        for (const Ref<MeshRenderer>& renderer : figure->GetAllInChildren<MeshRenderer>()) {
            for (size_t i = 0; i < renderer->materials.size(); ++i) AddUnique(names, renderer->GetMaterial(i)->name);
        }
        return names;
    };
    // The skins go on one after another. Clothing 1 replaces clothing 2, the other surfaces keep
    // what they were given, and the final -1 undoes none of it.
    for (const int skin : {2, 1, 4, -1}) figure->Get<PlayerSkins>()->ApplySkin(skin);
    EXPECT_THAT(materials(),
                testing::IsSupersetOf({"RavoBody", "RavoClothing1", "HairGinger", "PickaxeCopper", "Plain"}));
    EXPECT_THAT(materials(), Each(testing::Not(testing::AnyOf("RavoClothing0", "RavoClothing2", "HairBrown"))));
}

}  // namespace
}  // namespace Tarnwick
