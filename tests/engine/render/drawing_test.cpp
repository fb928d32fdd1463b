/*
 * Draws small scenes into a window and checks the colours seen at given places, along with the
 * draw calls and triangles that they took. Each test loads its scene through ShowFromSouth or
 * ShowFromAbove, which add a plain camera and even light, then changes something and looks again.
 * Colours are read by world position, so a test needn't know where on the screen a thing falls.
 * The counts tell whether things were drawn together, lighter or not at all, where the picture
 * alone can't show it, and they belong to the latest frame, so the order of looking and counting
 * matters.
 */
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Vec3 kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kNothing{0};

// The tolerance is about 8 of 255 steps, enough for rounding but not for a wrong colour.
auto Is(Vec3 color) {
    return IsNear(color, 0.03f);
}

/// A ball a unit wide, of rings and segments fine enough that a far one is needlessly detailed.
MeshData Ball(int rings = 24, int segments = 48) {
    MeshData ball;
    ball.submeshes.emplace_back();
    for (int ring = 0; ring <= rings; ++ring) {
        // Each ring has one corner more than it has segments: the last lies where the first does,
        // so that the indices never need to wrap round.
        for (int segment = 0; segment <= segments; ++segment) {
            const float down = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
            const float around = 2 * glm::pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
            const Vec3 normal(std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around));
            ball.positions.push_back(normal * 0.5f);
            ball.normals.push_back(normal);
        }
    }
    // A ring takes 49 corners with the default of 48 segments, so the first corner of ring 1 is
    // number 49.
    const auto corner = [&](int ring, int segment) { return static_cast<uint32_t>(ring * (segments + 1) + segment); };
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            // Two triangles for each cell, 24 * 48 * 2 = 2304 by default. At the poles one of the
            // two has no area, but it is in the list and counts.
            for (const uint32_t index :
                 {corner(ring, segment), corner(ring + 1, segment), corner(ring + 1, segment + 1),
                  corner(ring, segment), corner(ring + 1, segment + 1), corner(ring, segment + 1)})
                ball.submeshes[0].push_back(index);
        }
    }
    return ball;
}

class Drawing : public PictureTest {
public:
    Drawing() {
        // Vignette, bloom and smoothed edges would change the colours that the tests compare, so
        // they are off unless a test turns them on.
        Define("data/Bare.json", "class: PostProfile  vignette: 0  bloomIntensity: 0  antialiasing: false");
        DefineTemplate("Card", "MeshRenderer { mesh: Quad  material: Unlit }");
        DefineTemplate("Floor", "rotation: [90 0 0]  scale: 10  MeshRenderer { mesh: Quad  tint: #b0b0b0 }");
    }

    /// Looking north from (0, 0, -5), before a black background.
    void ShowFromSouth(const std::string& objects) { Show("position: [0 0 -5]", objects); }
    // At 63 degrees down from 8 up, the view meets the ground 8 / tan(63°) = 4.1 further north,
    // close to the origin.
    void ShowFromAbove(const std::string& objects) { Show("position: [0 8 -4]  rotation: [63 0 0]", objects); }

    /// The triangles of a picture without the sun's shadows; they are then turned on, and all is left to come to rest.
    int PictureTrianglesBeforeShadowsAtRest() {
        // Quality 1 draws no shadows of the sun, so this count is of the picture alone. Later
        // tests compare against it: an equal count at the top quality means that no shadow was
        // drawn anew in that frame.
        Graphics().SetQuality(1);
        RunFrames();
        const int picture = window->Triangles();
        Graphics().SetQuality(GraphicsService::kTopQuality);
        RunFrames(kFramesForShadowsToSettle);
        return picture;
    }

    /// Enough for what has stopped moving to join the sun's map of things at rest.
    static constexpr int kFramesForShadowsToSettle = 130;

    /// How far from the eye a stand-in of `Ball()`, twice its size, strays by about two pixels.
    float DepthOfATwoPixelStray() {
        // The error is measured in the mesh's own units and grows with the object's scale, here 2.
        const float strays = 2 * Asset<Mesh>::Make(Ball())->CoarseShape().errors[0];
        const float heightPerDepth = 2 * std::tan(glm::radians(Camera::Main()->fieldOfView / 2));
        // At depth d the picture shows d * heightPerDepth units from bottom to top, so a stray
        // covers strays * height / (d * heightPerDepth) pixels. This is solved for the d at which
        // that is 2.2.
        return strays * static_cast<float>(window->Size().y) / (2.2f * heightPerDepth);
    }

private:
    void Show(const std::string& pose, const std::string& objects) {
        // Sky and ground have the same colour, so a surface gets equal ambient light whichever way
        // it faces.
        LoadSceneText("/Eye { " + pose + " Camera { profile: Bare } } " +
                      "/Air { Ambience { sky: #404040  ground: #404040  background: #000000 } } " + objects);
    }
};

TEST_F(Drawing, EastIsRightUpIsUpAndOnlyFrontsShow) {
    // A mirrored scale turns the order of a triangle's corners round, so without care that card
    // would be taken for its own back and vanish like the one turned away.
    ShowFromSouth(R"(
        /East { base: Card  position: [2 1.5 0]  MeshRenderer { tint: #ff0000 } }
        /TurnedAway { base: Card  rotation: [0 180 0] }
        /Mirrored { base: Card  position: [-2 0 0]  scale: [-1 1 1]  MeshRenderer { tint: #00ff00 } }
        /Unseen { base: Card  position: [0 -2 0]  layer: Debris })");
    Camera::Main()->layers = ~LayerMask("Debris");
    // Read by its place in the picture rather than in the world, to show that east is right and up
    // is up without relying on the camera's own mapping.
    EXPECT_THAT(ColorAt(window->Capture(), {0.76f, 0.76f}), Is(kRed));
    EXPECT_THAT(ColorSeenAt({2, 1.5f, 0}), Is(kRed));
    EXPECT_THAT(ColorSeenAt({0, 0, 0}), Is(kNothing));
    EXPECT_THAT(ColorSeenAt({-2, 0, 0}), Is(kGreen));
    EXPECT_THAT(ColorSeenAt({0, -2, 0}), Is(kNothing));
}

TEST_F(Drawing, ARendererFollowsMovesSwitchesAndANewShapeOutOfAFarPatch) {
    // A hundred units away, both cards start in a part of the world that is out of sight. Whatever
    // sorts renderers by place has to notice when they come into view.
    ShowFromSouth("/Carrier { position: [100 0 0]  /Card { base: Card } }  /Other { base: Card  position: [101 0 0] }");
    EXPECT_THAT(ColorSeenAt({}), Is(kNothing));
    Object("Carrier")->SetPosition({});
    EXPECT_THAT(ColorSeenAt({}), Is(Vec3(1)));
    // The renderer is on a child, so this checks that switching off the parent reaches it.
    Object("Carrier")->SetActive(false);
    EXPECT_THAT(ColorSeenAt({}), Is(kNothing));

    const auto mesh = Asset<Mesh>::Make(MeshData::Quad());
    On<MeshRenderer>("Other")->SetMesh(mesh);
    EXPECT_THAT(ColorSeenAt({}), Is(kNothing));
    MeshData shifted;
    shifted.Append(MeshData::Quad(), Compose({-101, 0, 0}, {}, Vec3(1)));
    // The object stays at x = 101, but its new shape lies 101 to the west of it, at the origin.
    // The renderer's extent must follow a change of its mesh, or it would still be left out as far
    // away.
    mesh->SetData(shifted);
    EXPECT_THAT(ColorSeenAt({}), Is(Vec3(1)));
}

TEST_F(Drawing, BlendedThingsLayerFromFarToNearAndHideBehindSolidOnes) {
    Define("materials/Glass.json", "shader: Unlit  blend: Alpha");
    ShowFromSouth(R"(
        /Near { base: Card  position: [0 0 -1]  MeshRenderer { material: Glass  tint: #ff000080 } }
        /Hidden { base: Card  position: [0 0 2]  MeshRenderer { tint: #ffffff80 } }
        /Middle { base: Card  MeshRenderer { tint: #00ff0080 } }
        /Solid { base: Card  position: [0 0 1]  MeshRenderer { tint: #0000ff } })");
    // Over the solid blue, half green gives (0, 0.5, 0.5), and half red over that (0.5, 0.25,
    // 0.25). The white card behind the blue one adds nothing.
    EXPECT_THAT(ColorSeenAt({}), Is({0.5f, 0.25f, 0.25f}));
    // The higher order comes after the lower whatever the depth: red now goes first, giving (0.5,
    // 0, 0.5), and then green, giving (0.25, 0.5, 0.25).
    On<MeshRenderer>("Middle")->OwnMaterial().order = 1;
    EXPECT_THAT(ColorSeenAt({}), Is({0.25f, 0.5f, 0.25f}));
    EXPECT_EQ(On<MeshRenderer>("Near")->GetMaterial()->order, 0);
}

TEST_F(Drawing, OverridesReachOneRendererAndSplitItsDrawCallOnlyIfTheyMust) {
    // _Red and _Extra are instanced and may differ between things in one draw call; _Green is a
    // plain property and is the same for the whole call.
    Define("shaders/Mixer.glsl", R"(option unlit
instanced float _Red = 1
instanced color _Extra = #000000
property float _Green = 0
void Shade(inout Surface surface) { surface.albedo = vec3(_Red, _Green, 0) + _Extra.rgb; })");
    Define("materials/Mixer.json", "shader: Mixer");
    ShowFromSouth(R"(
        /A { base: Card  position: [-2 0 0]  MeshRenderer { material: Mixer } }
        /B { base: Card  MeshRenderer { material: Mixer } }
        /C { base: Card  position: [2 0 0]  MeshRenderer { material: Mixer } })");
    const int together = window->DrawCalls();

    Properties& overrides = On<MeshRenderer>("B")->overrides;
    overrides.SetFloat("_Red", 0);
    overrides.SetColor("_Extra", {0, 0, 0.5f});
    EXPECT_THAT(ColorSeenAt({}), Is({0, 0, 0.5f}));
    // Both overrides are of instanced values, so the three cards still share their call.
    EXPECT_EQ(window->DrawCalls(), together);

    // A and B now agree on _Green and stay together, while C keeps the material's 0 and needs a
    // call of its own: one more in all.
    for (const char* name : {"A", "B"}) On<MeshRenderer>(name)->overrides.SetFloat("_Green", 1);
    EXPECT_THAT(ColorSeenAt({-2, 0, 0}), Is({1, 1, 0}));
    EXPECT_THAT(ColorSeenAt({0, 0, 0}), Is({0, 1, 0.5f}));
    EXPECT_THAT(ColorSeenAt({2, 0, 0}), Is(kRed));
    EXPECT_EQ(window->DrawCalls(), together + 1);
}

TEST_F(Drawing, MaterialsThatDifferOnlyInTheirColourShareADrawCall) {
    Define("materials/Rust.json", "shader: Standard  properties { _Color: #ff0000 }");
    Define("materials/Moss.json", "shader: Standard  properties { _Color: #00ff00 }");
    Define("materials/WetMoss.json", "shader: Standard  properties { _Color: #00ff00  _Gloss: 0.9 }");
    ShowFromSouth(R"(/A { position: [-2 0 0]  MeshRenderer { mesh: Quad  material: Rust } }
        /B { position: [2 0 0]  MeshRenderer { mesh: Quad  material: Moss } })");
    const Vec3 rust = ColorSeenAt({-2, 0, 0}), moss = ColorSeenAt({2, 0, 0});
    const int shared = window->DrawCalls();
    EXPECT_GT(rust.r, 0.1f);
    EXPECT_THAT(rust, IsNear(Vec3(rust.r, 0, 0), 0.01f));
    // Both cards face the same way under the same light, so the green of one must equal the red of
    // the other.
    EXPECT_THAT(moss, IsNear(Vec3(0, rust.r, 0), 0.01f));

    On<MeshRenderer>("B")->SetMaterial(Resources().Find<Material>("WetMoss"));
    EXPECT_THAT(ColorSeenAt({-2, 0, 0}), Is(rust));
    // _Gloss can't vary within a call as the colour can, so it splits the two.
    EXPECT_EQ(window->DrawCalls(), shared + 1);
}

TEST_F(Drawing, PartsDrawnTogetherLookAsTheyDidApartInFewerCallsAndFollowTheirMoves) {
    // Two shapes, three colours, and a mirrored part whose triangles must still face the eye.
    const std::string parts = R"(
        /Red { position: [-2 0 0]  MeshRenderer { mesh: Quad  material: Plain  tint: #ff0000 } }
        /Green { scale: 0.8  rotation: [20 30 0]  MeshRenderer { mesh: Cube  material: Plain  tint: #00ff00 } }
        /Blue { position: [2 0 0]  rotation: [0 0 30]  MeshRenderer { mesh: Quad  material: Plain  tint: #0000ff } }
        /Mirrored { position: [0 1.5 0]  scale: [-1 0.5 1]  MeshRenderer { mesh: Quad  material: Plain } })";
    ShowFromSouth("/Sun { rotation: [30 20 0]  Light { type: Directional } }  /Figure { " + parts + " }");
    const Image apart = window->Capture();
    // Counted straight after the capture, so that it belongs to the same scene as the picture.
    const int apartCalls = window->DrawCalls();
    ShowFromSouth("/Sun { rotation: [30 20 0]  Light { type: Directional } }  /Figure { DrawnTogether {} " + parts +
                  " }");
    const Image together = window->Capture();
    // Three draw calls, in the picture and in the sun's shadows, become one.
    EXPECT_EQ(window->DrawCalls(), apartCalls - 4);
    ASSERT_EQ(together.Size(), apart.Size());
    int differing = 0;
    for (size_t i = 0; i < apart.Pixels().size(); ++i) {
        const Pixel one = apart.Pixels()[i], other = together.Pixels()[i];
        // The largest difference of the three channels. Up to 3 of 255 is allowed, since corners
        // moved into common coordinates round a little differently.
        const int step = std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
        if (step > 3) ++differing;
    }
    EXPECT_EQ(differing, 0);

    // The group was gathered with the part in its old place. It has to be gathered again, or the
    // part would show there still.
    Object("Green")->SetPosition({0, -1.5f, 0});
    EXPECT_THAT(ColorSeenAt({0, 0, 0}), Is(kNothing));
    const Vec3 moved = ColorSeenAt({0, -1.5f, 0});
    EXPECT_GT(moved.g, 0.1f);
    EXPECT_LT(std::max(moved.r, moved.b), 0.01f);
    // Left as it is, the group is drawn from the graphics card's copy alone.
    RunFrames(3);
    EXPECT_THAT(ColorSeenAt({0, -1.5f, 0}), Is(moved));
    // Switching off one part must take it out of the group and leave the others in.
    Object("Green")->SetActive(false);
    EXPECT_THAT(ColorSeenAt({0, -1.5f, 0}), Is(kNothing));
    EXPECT_GT(ColorSeenAt({-2, 0, 0}).r, 0.1f);
}

TEST_F(Drawing, SubmeshesOfOneMeshDrawnTogetherLookAsTheyDidApart) {
    // Each part is one submesh of three, so that it uses few of the mesh's corners.
    MeshData blocks;
    blocks.Append(MeshData::Cube(), Compose({-1, 0, 0}, Quat(Vec3(0.3f, 0.5f, 0)), Vec3(0.8f)), 0);
    blocks.Append(MeshData::Cube(), Compose({1, 0, 0}, Quat(Vec3(0.5f, 0.2f, 0)), Vec3(0.8f)), 1);
    blocks.Append(MeshData::Cube(), Compose({0, 1, 0}, {}, Vec3(0.6f)), 2);
    const Asset<Mesh> mesh = Asset<Mesh>::Make(blocks);
    // Shows the same figure with and without the component that joins its parts, and gives the
    // picture with its number of calls.
    const auto show = [&](const std::string& together) {
        ShowFromSouth("/Sun { rotation: [30 20 0]  Light { type: Directional } }  /Figure { " + together +
                      R"( /Near { position: [0 -0.5 0]  MeshRenderer { materials: [Plain Metal Plain] } }
                          /Far { position: [0.5 -1 2]  rotation: [0 40 0]
                                 MeshRenderer { materials: [Plain Metal Plain] } } })");
        On<MeshRenderer>("Near")->SetMesh(mesh);
        On<MeshRenderer>("Far")->SetMesh(mesh);
        // The meshes are set after the scene was loaded. With a frame run here, the call count is
        // that of this scene whichever of the two values below is worked out first.
        RunFrames();
        return std::pair(window->Capture(), window->DrawCalls());
    };
    const auto [apart, apartCalls] = show("");
    const auto [together, togetherCalls] = show("DrawnTogether {}");
    EXPECT_LT(togetherCalls, apartCalls);
    ASSERT_EQ(together.Size(), apart.Size());
    int differing = 0, shown = 0;
    for (size_t i = 0; i < apart.Pixels().size(); ++i) {
        const Pixel one = apart.Pixels()[i], other = together.Pixels()[i];
        const int step = std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
        if (step > 3) ++differing;
        // Counts pixels that aren't nearly black. Two empty pictures would also be equal, and this
        // rules them out.
        if (one.r + one.g + one.b > 30) ++shown;
    }
    EXPECT_GT(shown, 1000);
    EXPECT_EQ(differing, 0);
}

TEST_F(Drawing, TheSubmeshesOfARendererCastOneShadowTogether) {
    Define("materials/Glass.json", "shader: Standard  blend: Alpha");
    MeshData pair;
    // The last argument is the submesh that the cube goes into, and with it the place of its
    // material in the list.
    pair.Append(MeshData::Cube(), Compose({-1.5f, 0, 0}, {}, Vec3(1)), 0);
    pair.Append(MeshData::Cube(), Compose({1.5f, 0, 0}, {}, Vec3(1)), 1);
    pair.Append(MeshData::Cube(), Compose({0, 0, 3}, {}, Vec3(1)), 2);
    ShowFromAbove(R"(/Floor { base: Floor }
        /Sun { rotation: [45 90 0]  Light { type: Directional } }
        /Blocks { position: [0 2 0]  MeshRenderer { materials: [Plain Metal Glass] } })");
    On<MeshRenderer>("Blocks")->SetMesh(Asset<Mesh>::Make(pair));
    const Vec3 lit = ColorSeenAt({-3.5f, 0, 0});
    // The sun shines down to the east at 45 degrees, so a block 2 above the floor casts its shadow
    // 2 further east: from -1.5 to 0.5, and from 1.5 to 3.5.
    EXPECT_LT(ColorSeenAt({0.5f, 0, 0}).r, lit.r - 0.25f);
    EXPECT_LT(ColorSeenAt({3.5f, 0, 0}).r, lit.r - 0.25f);
    const int withShadows = window->DrawCalls();
    Graphics().SetQuality(1);
    RunFrames();
    // The shadows of the floor, and of the two solid blocks as one.
    EXPECT_EQ(window->DrawCalls(), withShadows - 2);
}

TEST(Meshes, AFineShapeHasALighterStandInThatSaysHowFarItStrays) {
    Mesh ball(Ball());
    const size_t full = ball.Data().submeshes[0].size();
    // A pointer rather than a reference, since it is set again once the mesh has another shape.
    const Mesh::Coarse* coarse = &ball.CoarseShape();
    EXPECT_LT(coarse->submeshes[0].size(), full / 3);
    EXPECT_GT(coarse->errors[0], 0);
    EXPECT_LT(coarse->errors[0], 0.05f);
    // The lightest, for shadows, goes further.
    const Mesh::Coarse& lightest = ball.CoarseShape(Mesh::Detail::Lightest);
    // Lightest has to save at least another quarter of the triangles to be worth having, and may
    // stray further for it, up to a tenth of the ball's width.
    EXPECT_LT(lightest.submeshes[0].size(), coarse->submeshes[0].size() * 3 / 4);
    EXPECT_GT(lightest.errors[0], coarse->errors[0]);
    EXPECT_LT(lightest.errors[0], 0.1f);
    // A plain cube has nothing to spare.
    ball.SetData(MeshData::Cube());
    for (const Mesh::Detail detail : {Mesh::Detail::Lighter, Mesh::Detail::Lightest}) {
        // Asked for again, because SetData has replaced the shape that the earlier pointer
        // belonged to.
        coarse = &ball.CoarseShape(detail);
        EXPECT_EQ(coarse->submeshes[0], ball.Data().submeshes[0]);
        EXPECT_EQ(coarse->errors[0], 0);
    }
}

TEST(Meshes, ACrispShapeThinsTooEachCornerTakenFromAFaceTurnedItsWay) {
    // Every triangle has corners of its own, with the triangle's normal: the upper half pale, the lower half dark.
    const MeshData smooth = Ball();
    MeshData crisp;
    crisp.submeshes.emplace_back();
    const std::vector<uint32_t>& triangles = smooth.submeshes[0];
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = smooth.positions[triangles[i]], b = smooth.positions[triangles[i + 1]],
                   c = smooth.positions[triangles[i + 2]];
        const Vec3 face = cross(b - a, c - a);
        // Triangles at the poles have two corners in one place and so no normal that could be
        // worked out.
        if (Length(face) < 1e-7f) continue;
        for (const Vec3& corner : {a, b, c}) {
            crisp.submeshes[0].push_back(static_cast<uint32_t>(crisp.positions.size()));
            crisp.positions.push_back(corner);
            crisp.normals.push_back(Normalized(face));
            // The sum of the three heights has the sign of the triangle's middle, so a triangle is
            // pale or dark as a whole.
            crisp.colors.push_back((a + b + c).y > 0 ? Vec4(1) : Vec4(0, 0, 0, 1));
        }
    }
    const Mesh mesh(crisp);
    const Mesh::Coarse& coarse = mesh.CoarseShape();
    const std::vector<uint32_t>& thinned = coarse.submeshes[0];
    // No two triangles share an index here. A method that took each of their sides for an open
    // edge to be kept could thin nothing.
    EXPECT_LT(thinned.size(), crisp.submeshes[0].size() / 3);
    EXPECT_GT(coarse.errors[0], 0);
    EXPECT_LT(coarse.errors[0], 0.05f);
    // Counts corners whose normal or colour belongs to some other face. The thinned shape uses
    // corners of the full one, and several lie in one place, so it matters which of them is taken.
    size_t astray = 0;
    for (size_t i = 0; i + 2 < thinned.size(); i += 3) {
        const Vec3 a = crisp.positions[thinned[i]], b = crisp.positions[thinned[i + 1]],
                   c = crisp.positions[thinned[i + 2]];
        const Vec3 face = Normalized(cross(b - a, c - a));
        // A sliver along a ring, seen edge on from outside, has no face to speak of.
        if (std::abs(dot(face, Normalized(a + b + c))) < 0.7f) continue;
        const bool isUpper = (a + b + c).y > 0;
        for (size_t k = i; k < i + 3; ++k) {
            // Turned the same way, and of its own half wherever the triangle lies clear of the middle.
            if (dot(crisp.normals[thinned[k]], face) < 0.7f) ++astray;
            // The sum is of three heights, so 0.3 means a middle 0.1 away from the equator. Closer
            // than that a larger triangle may span both halves.
            if (std::abs((a + b + c).y) > 0.3f && (crisp.colors[thinned[k]].r > 0.5f) != isUpper) ++astray;
        }
    }
    EXPECT_EQ(astray, 0u);
}

TEST(Meshes, VerticesEqualInAllTheirValuesAreSharedAndTheShapeStays) {
    // Two squares side by side, east of each other; the second's texture runs on from the first's, or starts again.
    const auto pair = [](bool runsOn, bool withSpare) {
        MeshData made;
        made.Append(MeshData::Quad(), Mat4(1));
        MeshData east = MeshData::Quad();
        if (runsOn) {
            // The first square's texture ends at 1 where the second's now begins, so the corners
            // along the seam agree in every value.
            for (Vec2& uv : east.uvs) uv.x += 1;
        }
        made.Append(east, Compose({1, 0, 0}, {}, Vec3(1)));
        if (withSpare) {
            // A vertex that no triangle uses; it should be dropped.
            made.positions.emplace_back(5, 5, 5);
            made.normals.push_back(kUp);
            made.uvs.emplace_back(0);
        }
        return made;
    };
    // Lists the values behind each index. Sharing renumbers the vertices, so comparing the indices
    // themselves would tell nothing.
    const auto corners = [](const MeshData& data) {
        std::vector<std::pair<Vec3, Vec2>> each;
        for (const uint32_t index : data.submeshes[0]) each.emplace_back(data.positions[index], data.uvs[index]);
        return each;
    };
    // Two squares have 8 corners. When the texture runs on, the two pairs along the seam become
    // one each, which leaves 6; when it starts again, place and normal agree but the texture
    // doesn't, and all 8 stay. The spare vertex makes no difference to the 6.
    const struct {
        bool runsOn;
        bool withSpare;
        size_t kept;
    } cases[] = {{true, false, 6}, {false, false, 8}, {true, true, 6}};
    for (const auto& [runsOn, withSpare, kept] : cases) {
        MeshData data = pair(runsOn, withSpare);
        const auto before = corners(data);
        data.ShareEqualVertices();
        EXPECT_EQ(data.positions.size(), kept) << runsOn << withSpare;
        EXPECT_TRUE(data.IsSound());
        EXPECT_EQ(corners(data), before) << "every triangle keeps its corners and their values";
    }
}

TEST_F(Drawing, AFineShapeIsDrawnLighterOnlyWhereTheDifferenceCantBeSeen) {
    ShowFromSouth(
        "/Sun { rotation: [45 90 0]  Light { type: Directional } }  /Ball { scale: 2  MeshRenderer { material: Plain } "
        "}");
    On<MeshRenderer>("Ball")->SetMesh(Asset<Mesh>::Make(Ball()));
    // A narrow view makes the ball large on the screen, where a coarser outline would show.
    Camera::Main()->fieldOfView = 10;
    const int full = static_cast<int>(Ball().submeshes[0].size() / 3);
    // Without the sun's shadows, the count is that of the picture alone.
    Graphics().SetQuality(1);
    const Vec3 near = ColorSeenAt({});
    EXPECT_GT(near.r, 0.05f);
    EXPECT_EQ(window->Triangles(), full);

    Object("Ball")->SetPosition({0, 0, 60});
    EXPECT_THAT(ColorSeenAt({0, 0, 60}), Is(near));
    EXPECT_LT(window->Triangles(), full / 3);

    // Where the stand-in strays by two pixels or so, only the lowest quality takes it.
    const float depth = DepthOfATwoPixelStray();
    // The eye is at z = -5, so an object at depth - 5 is exactly that depth away from it.
    Object("Ball")->SetPosition({0, 0, depth - 5});
    RunFrames();
    EXPECT_EQ(window->Triangles(), full);
    Graphics().SetQuality(0);
    RunFrames();
    EXPECT_LT(window->Triangles(), full / 3);
    Graphics().SetQuality(1);

    // Near again, with the sun's shadows: the shadow, blurred anyway, takes the lighter one.
    Object("Ball")->SetPosition({});
    Graphics().SetQuality(2);
    RunFrames();
    // Now the count is the full ball plus a shadow of it. The upper bound shows that the shadow
    // took less than a third of the triangles.
    EXPECT_GT(window->Triangles(), full);
    EXPECT_LT(window->Triangles(), full + full / 3);
}

TEST_F(Drawing, FineShapesDrawnTogetherAreGatheredLighterOnlyWhereTheDifferenceCantBeSeen) {
    ShowFromSouth(R"(/Sun { rotation: [45 90 0]  Light { type: Directional } }
        /Balls { scale: 2  DrawnTogether {}
            /One { MeshRenderer { material: Plain } }
            /Two { position: [0 0 2]  MeshRenderer { material: Plain } } })");
    for (const char* ball : {"One", "Two"}) On<MeshRenderer>(ball)->SetMesh(Asset<Mesh>::Make(Ball()));
    Camera::Main()->fieldOfView = 10;
    Graphics().SetQuality(1);
    const Vec3 near = ColorSeenAt({});
    EXPECT_GT(near.r, 0.05f);
    const int full = window->Triangles();
    // More than a single ball has, so both are in the count.
    EXPECT_GT(full, static_cast<int>(Ball().submeshes[0].size() / 3));

    Object("Balls")->SetPosition({0, 0, 60});
    EXPECT_THAT(ColorSeenAt({0, 0, 60}), Is(near));
    // Measured against the near view of the same group. Two distant balls must take less than half
    // of that, while the colour stays as it was.
    EXPECT_LT(window->Triangles(), full / 2);

    // Where the stand-in strays by two pixels or so, only the lowest quality takes it.
    const float depth = DepthOfATwoPixelStray();
    Object("Balls")->SetPosition({0, 0, depth - 5});
    RunFrames();
    const int seen = window->Triangles();
    // Compared with some room, because the triangles that can face the eye change with its
    // distance. A lighter shape would fall well below three quarters.
    EXPECT_GT(seen, full * 3 / 4);
    Graphics().SetQuality(0);
    RunFrames();
    EXPECT_LT(window->Triangles(), seen / 2);
}

TEST_F(Drawing, PartsDrawnTogetherCastTheirShadowsWithOnlyWhatFacesTheSun) {
    ShowFromAbove(R"(/Floor { base: Floor }
        /Sun { rotation: [45 90 0]  Light { type: Directional } }
        /Blocks { position: [0 2 0]  DrawnTogether {}
            /West { position: [-1.5 0 0]  MeshRenderer { mesh: Cube  tint: #ff0000 } }
            /East { position: [1.5 0 0]  MeshRenderer { mesh: Cube  tint: #ff0000 } } })");
    // The east block's shadow: of its west side nearer, of its top further off.
    const Vec3 lit = ColorSeenAt({-4, 0, 0});
    // The east block reaches from x = 1 to 2 and from 1.5 to 2.5 in height. At 45 degrees its west
    // side shades 2.5 to 3.5 and its top 3.5 to 4.5, so these two checks take one face each.
    EXPECT_LT(ColorSeenAt({3, 0, 0}).r, lit.r - 0.25f);
    EXPECT_LT(ColorSeenAt({4, 0, 0}).r, lit.r - 0.25f);
    // The floor and the sides of the blocks that may face an eye near this one: all but the bottoms and the north
    // sides. Then the shadows: the floor's, and the tops and west sides of the blocks. The sun skims the other sides or
    // lights their backs.
    EXPECT_EQ(window->Triangles(), 2 + 2 * 8 + 2 + 2 * 4);
    // Seen from the north, the north sides are there, and not the floor through them.
    Object("Eye")->SetPose({0, 8, 4}, FromEuler({63, 180, 0}));
    for (const float x : {-1.5f, 1.5f}) {
        const Vec3 northSide = ColorSeenAt({x, 2, 0.5f});
        EXPECT_GT(northSide.r, 0.1f);
        // The block is red and the floor grey, so much green here would mean that the floor shows
        // through a side left out.
        EXPECT_LT(northSide.g, northSide.r * 0.3f);
    }
    Object("Eye")->SetPose({0, 8, -4}, FromEuler({63, 0, 0}));

    // With the sun in the east, the west block's shadow takes its east side.
    Object("Sun")->SetRotation(FromEuler({45, 270, 0}));
    EXPECT_LT(ColorSeenAt({-3, 0, 0}).r, lit.r - 0.25f);
    EXPECT_LT(ColorSeenAt({-4, 0, 0}).r, lit.r - 0.25f);
    // The shadow has swung over to the west, and what the top shaded before is lit again.
    EXPECT_THAT(ColorSeenAt({4, 0, 0}), Is(lit));
}

TEST_F(Drawing, TheLampInViewMakesItsPoolWhateverShinesFurtherOff) {
    std::string objects = "/Floor { base: Floor }";
    // Thirty lamps in a row from x = -15 to 14, far to the north and below the floor. They compete
    // with the one lamp that matters for whatever number the lowest quality allows.
    for (int i = 0; i < 30; ++i) objects += fmt::format("/Far{0} {{ position: [{0} -5 14]  Light {{}} }}", i - 15);
    ShowFromAbove(objects + "/Lamp { position: [-2 1 0]  Light { color: #ff0000  range: 3 } }");
    Graphics().SetQuality(0);
    const Vec3 dim = ColorSeenAt({3, 0, 0});
    // This place is 5 units from the lamp, whose range is 3, so it has ambient light only.
    EXPECT_THAT(dim, Is(Vec3(0.16f)));
    EXPECT_GT(ColorSeenAt({-2, 0, 0}).r, 0.45f);
    // A red lamp must leave the green as it was; a rise would come from one of the white lamps.
    EXPECT_NEAR(ColorSeenAt({-2, 0, 0}).g, dim.g, 0.02f);
    const Vec3 pool = ColorSeenAt({-2, 0, 0});
    // Another level's programs are let go, and this one's made again when it comes back.
    Graphics().SetQuality(GraphicsService::kTopQuality);
    RunFrames();
    Graphics().SetQuality(0);
    EXPECT_THAT(ColorSeenAt({-2, 0, 0}), Is(pool));
    On<Light>("Lamp")->SetEnabled(false);
    // With the lamp off, its pool has to be as dim as the rest of the floor.
    EXPECT_THAT(ColorSeenAt({-2, 0, 0}), Is(dim));
}

TEST_F(Drawing, TheSunCastsShadowsAwayFromItselfAtTheTopQualityOnly) {
    ShowFromAbove(R"(/Floor { base: Floor }
        /Sun { rotation: [45 90 0]  Light { type: Directional } }
        /Block { position: [0 2 0]  MeshRenderer { mesh: Cube } })");
    const Vec3 lit = ColorSeenAt({-2, 0, 0});
    // The block is 2 above the floor and the sun at 45 degrees, so the shadow lies 2 to the east
    // of it.
    EXPECT_LT(ColorSeenAt({2, 0, 0}).r, lit.r - 0.25f);
    On<MeshRenderer>("Block")->castsShadows = false;
    EXPECT_THAT(ColorSeenAt({2, 0, 0}), Is(lit));
    On<MeshRenderer>("Block")->castsShadows = true;
    Graphics().SetQuality(1);
    // Below the top quality the block still says that it casts shadows, but the sun draws none.
    EXPECT_THAT(ColorSeenAt({2, 0, 0}), Is(lit));
}

TEST_F(Drawing, ShadowsOfThingsWhoseMaterialsSetOtherPropertiesShareOneProgram) {
    // Glossy starts inactive, so nothing of its material is drawn, or compiled, before the count
    // is taken.
    ShowFromAbove(R"(/Floor { base: Floor }
        /Sun { rotation: [45 90 0]  Light { type: Directional } }
        /Plain { position: [-1.5 2 0]  MeshRenderer { mesh: Cube } }
        /Glossy { position: [1.5 2 0]  active: false
            MeshRenderer { mesh: Cube  material { properties { _Gloss: 0.9  _Rim: 0.2 } } } })");
    Graphics().SetQuality(GraphicsService::kTopQuality);
    // These frames compile what Plain needs for its surface and its shadow, so that only what
    // Glossy adds is left for later.
    RunFrames(2);
    const Vec3 lit = ColorSeenAt({-3.5f, 0, 0});
    Object("Plain")->SetActive(false);
    Object("Glossy")->SetActive(true);
    EXPECT_LT(ColorSeenAt({3.5f, 0, 0}).r, lit.r - 0.25f);
    // Its lit surface is a program of its own; its shadow is drawn with the one that the other's was.
    EXPECT_EQ(window->ProgramsCompiled(), 1);
    // Plain's shadow lay here, and went with it.
    EXPECT_THAT(ColorSeenAt({0.5f, 0, 0}), Is(lit));
}

TEST_F(Drawing, TheSunDrawsTheShadowsOfThingsAtRestOnceAndAgainOnlyWhatMovesOrGoes) {
    ShowFromAbove(R"(/Floor { base: Floor }
        /Sun { rotation: [45 90 0]  Light { type: Directional } }
        /Still { position: [-1.5 2 0]  MeshRenderer { mesh: Cube } }
        /Mover { position: [1.5 2 0]  MeshRenderer { mesh: Cube } })");
    // The floor and both cubes have now been still long enough to be in the stored map, so a frame
    // should draw no shadows at all.
    const int picture = PictureTrianglesBeforeShadowsAtRest();
    const Vec3 lit = ColorSeenAt({-3.5f, 0, 0});
    EXPECT_LT(ColorSeenAt({0.5f, 0, 0}).r, lit.r - 0.25f);
    EXPECT_LT(ColorSeenAt({3.5f, 0, 0}).r, lit.r - 0.25f);
    // Nothing has moved for a while: the shadows are those drawn before.
    EXPECT_EQ(window->Triangles(), picture);

    // The checks of colour below draw pictures of their own. The frame in which the stored map
    // loses the mover is among them, so it doesn't disturb the count that follows.
    Object("Mover")->SetPosition({1.5f, 2, -2});
    EXPECT_LT(ColorSeenAt({3.5f, 0, -2}).r, lit.r - 0.25f);
    EXPECT_THAT(ColorSeenAt({3.5f, 0, 0}), Is(lit));
    EXPECT_LT(ColorSeenAt({0.5f, 0, 0}).r, lit.r - 0.25f);
    // Until it has stood still for a while, the one that moved is drawn again each time, and it alone.
    RunFrames();
    // A cube has 12 triangles. The floor and the other cube come from the stored map and add none.
    EXPECT_EQ(window->Triangles(), picture + 12);
    RunFrames(40);
    EXPECT_EQ(window->Triangles(), picture + 12) << "at rest, but waiting for others to join the map with";
    // Once the mover has joined the map, the count falls back to the picture alone.
    RunFrames(kFramesForShadowsToSettle);
    EXPECT_EQ(window->Triangles(), picture);

    // Fading in place, it is drawn again each time, and it alone; faded out, it casts nothing.
    On<MeshRenderer>("Still")->overrides.SetColor("_Color", kWhite.WithAlpha(0.5f));
    RunFrames(2);
    // The cube still has its 12 triangles in the picture, so the 12 more are its shadow.
    EXPECT_EQ(window->Triangles(), picture + 12);
    On<MeshRenderer>("Still")->overrides.SetColor("_Color", kWhite.WithAlpha(0));
    EXPECT_THAT(ColorSeenAt({0.5f, 0, 0}), Is(lit));
    EXPECT_LT(ColorSeenAt({3.5f, 0, -2}).r, lit.r - 0.25f);
    Object("Mover")->SetActive(false);
    // A mover in the stored map must be taken out when it goes, or its shadow would stay behind.
    EXPECT_THAT(ColorSeenAt({3.5f, 0, -2}), Is(lit));
}

TEST_F(Drawing, ThingsThatComeToRestOneAfterAnotherJoinTheSunsMapTogether) {
    ShowFromAbove(R"(/Floor { base: Floor }
        /Sun { rotation: [45 90 0]  Light { type: Directional } }
        /Still { position: [0 2 2]  MeshRenderer { mesh: Cube } }
        /First { position: [-1.5 2 0]  MeshRenderer { mesh: Cube } }
        /Second { position: [1.5 2 0]  MeshRenderer { mesh: Cube } })");
    const int picture = PictureTrianglesBeforeShadowsAtRest();
    // A frame draws at most the two that moved, unless it draws the map of those at rest again.
    int mapsDrawn = 0;
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            // Two moving cubes add at most 2 * 12 = 24 to the picture. More than that means that
            // the floor and the resting cube were drawn into the map as well.
            if (window->Triangles() > picture + 24) ++mapsDrawn;
        }
    };
    Object("First")->SetPosition({-1.5f, 2, -2});
    // Too short for the first cube to count as at rest, so it is still waiting when the second one
    // leaves.
    run(20);
    Object("Second")->SetPosition({1.5f, 2, -2});
    run(kFramesForShadowsToSettle + 20);
    // Once as each left it, and once as both came back.
    EXPECT_EQ(mapsDrawn, 3);
    EXPECT_EQ(window->Triangles(), picture);
    // The sun is low in the west: each casts its shadow two units east of itself.
    const Vec3 lit = ColorSeenAt({-3.5f, 0, 2});
    for (const Vec3& shaded : {Vec3(2, 0, 2), Vec3(0.5f, 0, -2), Vec3(3.5f, 0, -2)}) {
        EXPECT_LT(ColorSeenAt(shaded).r, lit.r - 0.25f) << shaded.x << ", " << shaded.z;
    }
    // The places that both cubes shaded before they moved must be clear in the newest map.
    EXPECT_THAT(ColorSeenAt({0.5f, 0, 0}), Is(lit));
    EXPECT_THAT(ColorSeenAt({3.5f, 0, 0}), Is(lit));
}

TEST_F(Drawing, AShadowTakesTheLightestStandInWhereItsStrayIsLostInTheBlur) {
    ShowFromAbove(R"(/Floor { base: Floor }
        /Sun { rotation: [45 90 0]  Light { type: Directional } }
        /Ball { position: [0 2 0]  MeshRenderer { material: Plain } })");
    On<MeshRenderer>("Ball")->SetMesh(Asset<Mesh>::Make(Ball()));
    PictureTrianglesBeforeShadowsAtRest();
    const Mesh& mesh = *On<MeshRenderer>("Ball")->GetMesh();
    const auto trianglesOf = [&](Mesh::Detail detail) {
        return static_cast<int>(mesh.CoarseShape(detail).submeshes[0].size() / 3);
    };
    // While it moves, its shadow is drawn in every frame: what it adds to a frame when it casts one.
    const auto shadowOf = [&](float scale) {
        Object("Ball")->SetLocalScale(Vec3(scale));
        // Indexed by whether the ball casts a shadow. The second frame without one overwrites the
        // count of the first, which includes the map.
        int drawn[2] = {};
        // The first frame without it draws the still map again; the second doesn't.
        for (const bool casts : {false, false, true}) {
            On<MeshRenderer>("Ball")->castsShadows = casts;
            // A small step in every frame keeps the ball from coming to rest and joining the
            // stored map.
            Object("Ball")->SetPosition(Object("Ball")->Position() + Vec3(0.01f, 0, 0));
            RunFrames();
            drawn[casts] = window->Triangles();
        }
        // The picture's own triangles are in both counts and cancel out, which leaves those of the
        // shadow.
        return drawn[1] - drawn[0];
    };
    EXPECT_EQ(shadowOf(0.2f), trianglesOf(Mesh::Detail::Lightest));
    EXPECT_EQ(shadowOf(4), trianglesOf(Mesh::Detail::Lighter));
    const Vec3 lit = ColorSeenAt({-3.5f, 0, 3});
    EXPECT_LT(ColorSeenAt({2.5f, 0, 0}).r, lit.r - 0.25f);
}

TEST_F(Drawing, WhatMovesCastsItsShadowOnlyWhereTheCameraMaySeeIt) {
    // The sun is low in the west: a block high above the west, out of sight, shades the floor in sight.
    ShowFromAbove(R"(/Floor { base: Floor }
        /Sun { rotation: [45 90 0]  Light { type: Directional } }
        /Block { position: [-5 7 0]  MeshRenderer { mesh: Cube } })");
    const int picture = PictureTrianglesBeforeShadowsAtRest();
    const Vec3 lit = ColorSeenAt({-2, 0, 2});
    // The block is 7 up, so its shadow falls 7 further east, from x = -5 to 2. Leaving it out
    // because it isn't in view itself would lose this shadow.
    EXPECT_LT(ColorSeenAt({2, 0, 0}).r, lit.r - 0.25f);

    // The first frame after a move draws the still map again without it.
    Object("Block")->SetPosition({-5, 7, 1});
    RunFrames();
    // Looking at the colour draws the picture once more, so the count below is of a frame after
    // the map was drawn again.
    EXPECT_LT(ColorSeenAt({2, 0, 1}).r, lit.r - 0.25f);
    EXPECT_EQ(window->Triangles(), picture + 12) << "drawn again while it moves";
    // Low beside the view, its shadow falls as far out of sight as it stands, and it is left out while it moves.
    Object("Block")->SetPosition({9, 0.5f, 0});
    // Half a unit up at x = 9, its shadow falls near 9.5, still beside the view. Neither the block
    // nor its shadow adds a triangle to the frame.
    EXPECT_THAT(ColorSeenAt({2, 0, 1}), Is(lit));
    EXPECT_EQ(window->Triangles(), picture);
}

TEST_F(Drawing, MarksLieOnTheFloorAndNotOverAPitOrOnWhatStandsThere) {
    // The west card ends at x = 0, where the pit begins. The dirt spans x from -3 to 3 and would
    // reach over the edge, and the cube stands in its area with its top at y = 1.
    ShowFromAbove(R"(
        /West { base: Card  position: [-5 0 0]  rotation: [90 0 0]  scale: 10 }
        /PitBottom { base: Card  position: [0 -2 0]  rotation: [90 0 0]  scale: 20  MeshRenderer { tint: #0000ff } }
        /Block { position: [-2 0.5 0]  MeshRenderer { mesh: Cube  material: Unlit  tint: #00ff00 } }
        /Dirt { rotation: [90 0 0]  scale: [6 2 1]  DecalProjector { material: Unlit  tint: #800000 } }
        /Walker { position: [-3 0 -2.5]  BlobShadow { radius: 1  strength: 1 } })");
    Graphics().SetQuality(0);
    EXPECT_THAT(ColorSeenAt({-0.5f, 0, 0}), Is(kRed));
    // Over the pit the mark finds no floor at its height, and the bottom 2 units below keeps its
    // colour.
    EXPECT_THAT(ColorSeenAt({1, 0, 0}), Is(kBlue));
    // The top of the block lies within the outline of the dirt, but a unit above the floor.
    EXPECT_THAT(ColorSeenAt({-2, 1, -0.3f}), Is(kGreen));
    EXPECT_LT(ColorSeenAt({-3, 0, -2.5f}).r, 0.2f);
}

TEST_F(Drawing, TexturesShowUprightAndFollowEditsAndCameras) {
    ShowFromSouth(R"(/Screen { base: Card  scale: 4 }
        /Spy { position: [50 0 -1]  Camera { profile: Bare  background: #0000ff  priority: -1 } }
        /Watched { base: Card  position: [50 0.5 0]  scale: [3 1 1]  MeshRenderer { tint: #ff0000 } })");
    const auto painted = Asset<Texture>::Make(Image(2, 2, kBlack));
    // Without smoothing each of the four pixels fills a quarter of the screen with its plain
    // colour.
    painted->filter = Texture::Filter::Nearest;
    On<MeshRenderer>("Screen")->overrides.SetTexture("_MainTex", painted);
    EXPECT_THAT(ColorSeenAt({1, -1, 0}), Is(kNothing));
    // Column 1 of row 0 must show at the lower right, as rows are counted from below. The texture
    // was drawn already, so the edit has to reach the graphics card anew.
    painted->Edit().SetPixel(1, 0, {0, 1, 0});
    EXPECT_THAT(ColorSeenAt({1, -1, 0}), Is(kGreen));

    On<Camera>("Spy")->target = Texture::MakeTarget({32, 32});
    On<MeshRenderer>("Screen")->overrides.SetTexture("_MainTex", On<Camera>("Spy")->target);
    // Gives the Spy a frame in which to fill its target before the screen is looked at.
    RunFrames();
    // The red card covers y from 0 to 1, the upper half of what the Spy sees, and blue is its
    // background below. A target shown upside down would swap the two.
    EXPECT_THAT(ColorSeenAt({0, 1, 0}), Is(kRed));
    EXPECT_THAT(ColorSeenAt({0, -1, 0}), Is(kBlue));
    EXPECT_THAT(ColorAt(*On<Camera>("Spy")->Snapshot({20, 20}), {0.5f, 0.8f}), Is(kRed));
}

// A width of three leaves each row of a mask one byte short of a four-byte boundary.
TEST_F(Drawing, AMaskKeepsTheRedChannelAloneRowByRowAndFollowsEdits) {
    // Three units wide, the card gives each column one unit, so the columns are centred at x = -1,
    // 0 and 1, and the two rows at y = -0.75 and 0.75.
    ShowFromSouth("/Screen { base: Card  scale: 3 }");
    Image image(3, 2, kBlack);
    image.SetPixel(0, 0, {1, 1, 1});
    // Green alone leaves the mask empty here. White and magenta both show as plain red, since only
    // their red is kept.
    image.SetPixel(1, 0, {0, 1, 0});
    image.SetPixel(2, 0, {1, 0, 1});
    image.SetPixel(1, 1, {1, 1, 1});
    const auto mask = Asset<Texture>::Make(std::move(image));
    mask->filter = Texture::Filter::Nearest;
    mask->holds = Texture::Holds::Mask;
    On<MeshRenderer>("Screen")->overrides.SetTexture("_MainTex", mask);
    EXPECT_THAT(ColorSeenAt({-1, -0.75f, 0}), Is(kRed));
    EXPECT_THAT(ColorSeenAt({0, -0.75f, 0}), Is(kNothing));
    EXPECT_THAT(ColorSeenAt({1, -0.75f, 0}), Is(kRed));
    EXPECT_THAT(ColorSeenAt({-1, 0.75f, 0}), Is(kNothing));
    EXPECT_THAT(ColorSeenAt({0, 0.75f, 0}), Is(kRed));
    // A change to one pixel of a mask must reach the screen as it does for other textures.
    mask->Edit().SetPixel(1, 0, {1, 0, 0});
    EXPECT_THAT(ColorSeenAt({0, -0.75f, 0}), Is(kRed));
}

TEST_F(Drawing, ATextureFromContentIsDecodedOnFirstUseAndADamagedOneIsReportedThen) {
    Define("textures/Green.png", Image(2, 2, Color{0, 1, 0}).EncodePng(Channels::Rgb));
    Define("textures/Damaged.png", "not a picture");
    const Asset<Texture> damaged = Resources().Find<Texture>("Damaged");
    // The file is there, so the texture is found; that its content is no picture shows only when
    // it is decoded.
    ASSERT_TRUE(damaged);
    EXPECT_THAT(TakeErrors(), ElementsAre());
    // Asking for the size decodes it, which logs the error and leaves a size of 0.
    EXPECT_EQ(damaged->Size(), Int2(0));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Damaged\" is damaged")));
    EXPECT_EQ(damaged->Size(), Int2(0));
    // The failure is remembered, so a second look doesn't report it again.
    EXPECT_THAT(TakeErrors(), ElementsAre());
    // A name without a file gives nothing, unlike a file that is damaged.
    EXPECT_FALSE(Resources().Find<Texture>("Missing"));

    ShowFromSouth("/Screen { base: Card  scale: 4  MeshRenderer { overrides { _MainTex: Green } } }");
    EXPECT_THAT(ColorSeenAt({1, -1, 0}), Is(kGreen));
    // Once drawn, its pixels are the graphics card's, and are decoded again for whoever asks for them.
    const Asset<Texture> green = Resources().Find<Texture>("Green");
    EXPECT_EQ(green->Size(), Int2(2));
    ASSERT_EQ(green->GetImage().Size(), Int2(2));
    EXPECT_EQ(green->GetImage().Pixels()[3].g, 255);
    // Replaces the decoded picture as a whole; the card has to show the edit and not the file's
    // content again.
    green->Edit() = Image(2, 2, Color{1, 0, 0});
    EXPECT_THAT(ColorSeenAt({1, -1, 0}), Is(kRed));
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(Drawing, TheProfileExposesGradesAndBlooms) {
    ShowFromSouth(R"(/Grey { base: Card  position: [-2.5 0 0]  MeshRenderer { tint: #404040 } }
        /Ember { position: [2 0 0]  MeshRenderer { mesh: Quad  material: Glow } })");
    PostProfile& profile = *Camera::Main()->profile;
    // The ember is a unit wide and ends at x = 2.5, so 2.65 lies just outside and gets light only
    // from bloom.
    const Vec3 grey{-2.5f, 0, 0}, besideEmber{2.65f, 0, 0};
    EXPECT_THAT(ColorSeenAt(grey), Is(Vec3(0.25f)));
    profile.exposure = 1;
    // One step of exposure doubles the light and not the shown value: 0.25 on the screen is about
    // 0.05 as light, and twice that shows as 0.35.
    EXPECT_THAT(ColorSeenAt(grey), Is(Vec3(0.35f)));
    profile.exposure = 0;
    profile.bloomIntensity = 1;
    EXPECT_GT(ColorSeenAt(besideEmber).r, 0.1f);
    Graphics().SetQuality(0);
    // The profile still asks for bloom, but the lowest quality leaves it out.
    EXPECT_THAT(ColorSeenAt(besideEmber), Is(kNothing));
    profile.contrast = 3;
    // Contrast pushes a dark grey darker, and it still works at the lowest quality.
    EXPECT_LT(ColorSeenAt(grey).r, 0.2f);
}

TEST_F(Drawing, EdgesAreSmoothedAboveTheLowestQualityAndSoftenedThere) {
    ShowFromSouth("/Slanted { base: Card  rotation: [0 0 20]  scale: 3 }");
    Camera::Main()->profile->antialiasing = true;
    // Counts pixels that are neither nearly black nor nearly white. The card is white before
    // black, so these can only lie along its edges.
    const auto betweens = [&] {
        const Image picture = window->Capture();
        return std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.r > 20 && pixel.r < 235; });
    };
    const auto smoothed = betweens();
    EXPECT_GT(smoothed, 20);
    Graphics().SetQuality(0);
    RunFrames();
    const auto softened = betweens();
    EXPECT_GT(softened, 20) << "the cheaper softening";
    Camera::Main()->profile->antialiasing = false;
    RunFrames();
    // The slanted card then has nothing but full steps from black to white.
    EXPECT_EQ(betweens(), 0) << "a profile without antialiasing keeps its edges sharp";
}

TEST_F(Drawing, ALowResolutionShrinksThePictureButNotTheOverlay) {
    ShowFromSouth("/East { base: Card  position: [2 1.5 0]  MeshRenderer { tint: #ff0000 } }");
    std::vector<Int2> sizes;
    // The overlay is subscribed first but noted last, so the sizes show the order of the passes
    // and not of the subscriptions.
    const auto note = [&](const DrawPass& pass) { sizes.push_back(pass.size); };
    Graphics().onOverlayPass.Subscribe(this, note);
    Graphics().onWorldPass.Subscribe(this, note);
    Graphics().SetResolution({80, 60});
    EXPECT_THAT(ColorSeenAt({2, 1.5f, 0}), Is(kRed));
    // One frame was drawn: the world at the chosen 80 by 60, then the overlay at the window's full
    // size.
    EXPECT_THAT(sizes, ElementsAre(Int2(80, 60), Int2(160, 120)));
}

TEST_F(Drawing, EverySurfaceShaderCompilesAndABrokenOneIsReportedOnceByLine) {
    // The sun is there so that its light and shadows are part of what the shaders are compiled
    // with.
    ShowFromSouth("/Card { base: Card }  /Sun { Light { type: Directional } }");
    Material& material = On<MeshRenderer>("Card")->OwnMaterial();
    for (const std::string& name : Content().Names("shaders", ".glsl")) {
        // A file without this function is no surface shader and can't be drawn with by itself.
        if (!HasText(*Content().Read("shaders/" + name + ".glsl"), "void Shade(")) continue;
        material.shader = name;
        // A shader is compiled when something is drawn with it, so each one needs a frame.
        RunFrames();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre());

    Define("shaders/Broken.glsl", "option blend Alpha\nvoid Shade(inout Surface surface) {\n    nonsense;\n}");
    material.shader = "Broken";
    // Three frames draw with the broken shader, but its failure is reported once.
    RunFrames(3);
    // The mistake is on the third line of the text above, so whatever is put before a shader's
    // text must not shift the line numbers.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("0:3(")));
}

}  // namespace
}  // namespace Engine
