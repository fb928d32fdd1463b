/*
 * Checks how marks on the DamageMask layer become cracks in the floor. A second camera, a child of
 * the one shown, draws that layer into a texture, and the ground material reads the texture to
 * decide where its cracks open. The first test covers only the arithmetic of the mask's height;
 * the other renders a small scene and compares floor colours at a few points, before and after the
 * mark is switched on.
 */
#include "engine/image/image.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "game/grid/mega_crack_damage_cam.h"
#include "support/picture_test.h"

namespace Tarnwick {
namespace {

TEST(CrackMask, TakesTheScreensShapeAndAShapeOfItsOwnWhenTheScreenHasNone) {
    struct Case {
        Vec2 screen;
        int height;
    };
    // The height is the width times the screen's height over its width: 400 * 1080 / 1920 = 225,
    // and 400 * 1920 / 1080 = 711.1, cut to 711. A side that is zero or negative gives no usable
    // ratio, and 225 is used instead.
    const Case cases[] = {
        {{1920, 1080}, 225}, {{1280, 1024}, 320}, {{1080, 1920}, 711},  // as the screen is
        {{0, 1080}, 225},    {{1920, 0}, 225},    {{0, 0}, 225},        // minimised, or no window at all
        {{-5, 3}, 225},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(MegaCrackDamageCam::MaskHeight(400, each.screen), each.height)
            << each.screen.x << "x" << each.screen.y;
    }
    // Here the ratio gives 0.5625, and a texture needs at least one row.
    EXPECT_EQ(MegaCrackDamageCam::MaskHeight(1, {1920, 1080}), 1);
}

/// A grey floor of the ground shader whose texture is clear all over: cracks everywhere, so that the mask alone decides
/// where they open.
class CrackCamera : public PictureTest {
public:
    CrackCamera() {
        // Effects that would tint or blur the picture are off, so that colours at different points
        // can be compared.
        Define("data/Bare.json", "class: PostProfile  vignette: 0  bloomIntensity: 0  antialiasing: false");
        Define("textures/AllCracks.png", Image(2, 2, Color{0.8f, 0.8f, 0.8f, 0}).EncodePng(Channels::Rgba));
        Define("materials/TestGround.json", "shader: Ground  properties { _MainTex: AllCracks  _Blotches: 0 }");
    }

    void SetUp() override {
        PictureTest::SetUp();
        LoadSceneText(R"(
            /Eye { position: [0 8 -4]  rotation: [63 0 0]  Camera { profile: Bare  layers { except: DamageMask } }
                /Cracks { Camera { layers: DamageMask  background: #000000 }
                    MegaCrackDamageCam { changeTheseMaterials: [TestGround] } } }
            /Air { Ambience { sky: #808080  ground: #808080  background: #000000 } }
            /Floor { rotation: [90 0 0]  scale: 12  MeshRenderer { mesh: Quad  material: TestGround } }
            /Mark { active: false  layer: DamageMask  position: [-2 0.02 0]  rotation: [90 0 0]  scale: 2
                MeshRenderer { mesh: Quad  material: Unlit } })");
    }

    /// The mask is drawn from the frame after the floor first shows it on.
    Vec3 SeenAt(Vec3 point) {
        ColorSeenAt(point);
        return ColorSeenAt(point);
    }
};

TEST_F(CrackCamera, AMarkOnTheMaskLayerCracksTheFloorUnderItAndNowhereElse) {
    const Ref<MegaCrackDamageCam> cam = On<MegaCrackDamageCam>("Eye/Cracks");
    const Asset<Texture>& mask = cam->megaCrackRenderTexture;
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->Size(), Int2(400, 300)) << "of the window's shape";
    EXPECT_EQ(mask->TargetHolds(), Texture::Holds::Mask);
    EXPECT_EQ(mask->name, "MegaCrack RenderTexture");
    // The mask is set on the material asset itself, so whatever uses that material gets it.
    EXPECT_EQ(Resources().Find<Material>("TestGround")->properties.GetTexture("_DamageMask"), mask);
    EXPECT_EQ(Camera::Main(), On<Camera>("Eye")) << "the crack camera is never the one shown";

    const Vec3 under{-2, 0, 0}, beside{-2, 0, 1.6f}, away{2.5f, 0, 0};
    const Vec3 plain = SeenAt(away);
    // The darker checks below ask for less than 40 percent of this value, which would mean little
    // if the floor were nearly black to begin with.
    ASSERT_GT(plain.r, 0.2f);
    EXPECT_THAT(SeenAt(under), IsNear(plain, 0.03f));

    Object("Mark")->SetActive(true);
    // The mark is drawn in Unlit, so a main camera that showed it directly would make this point
    // brighter, not darker.
    EXPECT_LT(SeenAt(under).r, plain.r * 0.4f) << "cracked, and not the white mark itself";
    EXPECT_THAT(SeenAt(beside), IsNear(plain, 0.03f)) << "the mask lies over the picture";
    EXPECT_THAT(SeenAt(away), IsNear(plain, 0.03f));

    // Moved onto the mask's layer, a mark of another layer cracks the floor under it too.
    const Vec3 east{2.5f, 0, 1};
    // The copy is taken from a mark that is already active. On the Default layer the main camera
    // sees it and the mask does not, so the point stays bright until the layer changes.
    const Ref<SceneObject> later = Instantiate(Object("Mark"), {Vec3(2.5f, 0.02f, 1), Object("Mark")->Rotation()});
    later->SetLayer(Layer("Default"));
    EXPECT_GT(SeenAt(east).r, plain.r * 0.4f);
    later->SetLayer(Layer("DamageMask"));
    EXPECT_LT(SeenAt(east).r, plain.r * 0.4f);
    later->Destroy();

    // If the crack camera kept its old lens, the mask would no longer line up with the narrower
    // picture and the crack would slip away from the mark.
    On<Camera>("Eye")->fieldOfView = 35;
    RunFrames();
    EXPECT_LT(SeenAt(under).r, plain.r * 0.4f) << "it takes the view's lens";
    EXPECT_THAT(SeenAt(beside), IsNear(plain, 0.03f));

    const Ref<SceneObject> map = SceneObject::Create("Map");
    // The higher priority makes this the camera that is shown in place of Eye.
    map->Add<Camera>()->priority = 5;
    RunFrames();
    EXPECT_FALSE(On<Camera>("Eye/Cracks")->IsEnabled()) << "nothing to draw it for while another camera is shown";
    map->Destroy();
    RunFrames(2);
    EXPECT_TRUE(On<Camera>("Eye/Cracks")->IsEnabled());
}

}  // namespace
}  // namespace Tarnwick
