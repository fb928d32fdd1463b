/*
 * Checks how a fossil piece looks: dirt and cracks that ease towards their targets, the rock of
 * its world, the locked material, its fading debris and the placing of its connectors. Most tests
 * call the skull's visuals directly, let some frames pass, and read the values back from the
 * overrides of its bone and block renderers.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/fossils/fossil_broken.h"
#include "game/fossils/fossil_connector.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/fossil_visuals.h"
#include "support/world_test.h"

namespace Tarnwick {
namespace {

class FossilLookTest : public WorldTest {
protected:
    FossilLookTest() {
        // The skull doesn't initialize itself and its piece is disabled, which leaves changes of
        // its look to the tests. The floor's top is at y 0, where debris can land.
        LoadSceneText(R"(/Skeletons { base: SkeletonUtility }
            /Floor { BoxCollider { center: [0 -0.5 0]  size: [40 1 40] } }
            /Skull { base: SkullRex  FossilInitializer { initilizeOnStart: false }  FossilPiece { enabled: false } })");
        piece = On<FossilPiece>("Skull");
        visuals = piece->fossilVisuals;
    }

    // Reads the renderer's own override, not the value in the material that it may share.
    float Bone(std::string_view property) const { return visuals->boneRenderer->overrides.GetFloat(property); }
    float Block(std::string_view property) const { return visuals->boneBlockRenderer->overrides.GetFloat(property); }

    Ref<FossilPiece> piece;
    Ref<FossilVisuals> visuals;
};

TEST_F(FossilLookTest, DirtEasesAwayUntilACrackCutsItShort) {
    EXPECT_EQ(Bone("_DirtBlend"), 0.48f);
    visuals->SetDirtVisuals(0, false);
    RunFrames(3);
    // After three frames the offset has to be strictly between its two ends, which shows that it
    // eases and doesn't jump.
    EXPECT_THAT(Block("_VertOffsetAmount"), testing::AllOf(testing::Lt(0.16f), testing::Gt(-0.4f)));

    visuals->SetCrackVisuals(5, false);
    RunFrames(2);
    // A crack ends the easing of the dirt at once, while the crack itself still fades in and
    // reaches 1 later.
    EXPECT_EQ(Block("_VertOffsetAmount"), -0.4f);
    EXPECT_THAT(Bone("_DamageMaskBlend"), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    RunSeconds(0.3f);
    EXPECT_EQ(Block("_DamageMaskBlend"), 1);
}

TEST_F(FossilLookTest, APieceWearsItsWorldsRockAndIsCleanInTheAbyss) {
    piece->SetWorldType(World::Lava);
    // Kept for comparison, since the abyss must replace this texture.
    const Asset<Texture> basalt = visuals->boneRenderer->overrides.GetTexture("_DirtyTex");
    EXPECT_GT(Block("_SelfLit"), 0);
    EXPECT_EQ(piece->myProperties.currentDirtiness, 3);

    piece->SetWorldType(World::Abyss);
    EXPECT_NE(visuals->boneRenderer->overrides.GetTexture("_DirtyTex"), basalt);
    EXPECT_EQ(Block("_SelfLit"), 0);
    EXPECT_EQ(piece->myProperties.currentDirtiness, 0);
    EXPECT_EQ(Bone("_DirtBlend"), 0);
}

TEST_F(FossilLookTest, ALockedPieceIgnoresDirtAndCracks) {
    visuals->creativeLocked = true;
    visuals->SetVisualsToTargets();
    // Even a change asked for at once must leave the crack mask at 0.
    visuals->SetCrackVisuals(2, true);
    EXPECT_EQ(visuals->boneBlockRenderer->GetMaterial(), visuals->lockedFossilMaterial);
    EXPECT_EQ(Bone("_DamageMaskBlend"), 0);
}

TEST_F(FossilLookTest, DebrisScattersFadesAndGoesEvenInAWorldWithoutRock) {
    const Vec3 spot{5, 0, 5};
    // The number 9 is cast to a world that has no rock, and the debris must behave the same there.
    for (const World world : {World::Lava, static_cast<World>(9)}) {
        const Ref<FossilBroken> debris = Instantiate(piece->brokenPrefab, {spot});
        const Ref<MeshRenderer> bit = debris->boneBits.back();
        // Taken before the break, so that the distance measures the scatter.
        const Vec3 start = bit->Position();
        debris->BreakFX(1, 1, world);

        RunSeconds(2.25f);
        EXPECT_THAT(Distance(bit->Position(), start), testing::AllOf(testing::Gt(0.2f), testing::Lt(3)));
        EXPECT_NEAR(bit->GetMaterial()->properties.GetFloat("_Alpha"), 0.5f, 0.1f);
        // The prefab's material must stay opaque, or the fade of one piece's debris would show in
        // the next. The default of 1 covers a material without the property.
        EXPECT_EQ(piece->brokenPrefab->boneBits.back()->GetMaterial()->properties.GetFloat("_Alpha", 1), 1);
        RunSeconds(0.35f);
        EXPECT_FALSE(bit);
        EXPECT_FALSE(debris);
    }
}

TEST_F(FossilLookTest, EveryPiecesConnectorsFaceOutwardClearOfItsColliderAndOnItsBone) {
    int pieces = 0;
    for (const std::string& name : Content().Names("templates", ".json")) {
        const Ref<FossilPiece> each = Resources().Template(name)->Get<FossilPiece>();
        // Templates without a piece, or whose piece has no tags, are passed over.
        if (!each || each->fossilTags.empty()) continue;
        ++pieces;
        const Bounds bone = each->fossilVisuals->boneRenderer->WorldBounds();
        const auto connectors = each->Object().GetAllInChildren<FossilConnector>();
        EXPECT_FALSE(connectors.empty()) << name;
        for (const Ref<FossilConnector>& connector : connectors) {
            SCOPED_TRACE(name + "/" + connector->Name());
            const Vec3 place = connector->Position();
            const Vec3 outward = connector->Object().Forward();
            EXPECT_FLOAT_EQ(place.y, 0.15f);
            // The template sits at the origin, so the connector's flat position is also the
            // direction outward.
            EXPECT_LE(Angle(outward, WithY(place, 0)), 46);
            // A point inside the bounds is its own closest point and gives 0, so anything above 0
            // lies outside.
            EXPECT_GT(Distance(each->myCollider->ClosestPointOnBounds(place), place), 0);
            // Clamping gives the nearest point of the bone's box: a connector 0.05 beyond it
            // passes, one 0.07 beyond it fails.
            EXPECT_LT(Distance(glm::clamp(place, bone.min, bone.max), place), 0.06f);
        }
    }
    // Without this the test would pass if no template had been looked at.
    EXPECT_GT(pieces, 0);
}

}  // namespace
}  // namespace Tarnwick
