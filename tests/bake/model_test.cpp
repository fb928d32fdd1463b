/*
 * Builds models from short texts in memory and measures the result: whether the surface is closed,
 * its volume and colours, what the exported file says and which mistake is thrown. Built wraps a
 * text as Thing.model and runs the builder on it. VolumeOf means something only for a closed
 * surface, so the tests that use it check IsClosed too.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "bake/models/model_builder.h"
#include "engine/base/notation.h"

namespace Bake {
namespace {

Sources WithModel(const std::string& text) {
    return {{{"Thing.model", {"Thing.model", text}},
             {"Kit.model", {"Kit.model", "parts { Cube { let { side: 1 } box { size: $side crisp: true } } }"}}}};
}

Model Built(const std::string& text) {
    const Sources sources = WithModel(text);
    Job job(sources, "Thing.model");
    return ModelBuilder(job).Build(job.Document(), Value::Map());
}

float VolumeOf(const Surface& surface) {
    float volume = 0;
    // Adds the signed volumes of the pyramids from the origin to the faces. An area normal is
    // twice the face's area long, hence 6 and not 3. A unit cube about the origin gives 0.5 * 2 /
    // 6 for each of its six sides, 1 in all; turned inside out it would give -1.
    for (const Face& face : surface) volume += dot(face.Center(), face.AreaNormal()) / 6;
    return volume;
}

/// Whether each edge is walked as often one way as the other.
bool IsClosed(const Surface& surface) {
    // Positions are compared exactly, so neighbours must share their corners to the last bit. A
    // triangle adds 1 for a to b and takes 1 from b to a; a neighbour walking b to a undoes both,
    // while an open edge stays at 1 and -1.
    std::map<std::array<float, 6>, int> balance;
    for (const Face& face : surface) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 a = face.corners[i].position, b = face.corners[(i + 1) % 3].position;
            ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
            --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
        }
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST(Models, ShapesAreClosedFaceOutwardsAndHaveTheirVolume) {
    // The volumes follow from the sizes. The capsule is a cylinder of pi/2 and a ball of pi/6. The
    // torus is 2 * pi^2 * 1 * 0.3^2, its thickness being the full width. The L outline covers 4 -
    // 1, and two cubes of side 2 hold 8 each.
    const std::pair<std::string, float> shapes[] = {
        {"box { size: [1 2 3] bevel: 0.05 turn: [10 20 30] }", 6},
        {"sphere { radius: [1 0.5 0.5] sides: 24 }", kPi / 3},
        {"capsule { to: [0 0 2] radius: 0.5 sides: 24 }", kPi * 2 / 3},
        {"cone { radius: 1 height: 3 sides: 24 }", kPi},
        {"torus { radius: 1 thickness: 0.6 sides: 24 steps: 6 }", 0.18f * kPi * kPi},
        {"extrude { outline: [[0 0] [0 2] [1 2] [1 1] [2 1] [2 0]] depth: 1 bevel: 0.03 }", 3},
        {"box { at: [1 0 0] mirror: x }", 2},
        {"use { model: Kit part: Cube with { side: 1+1 } repeat: 2 step: [3 0 0] }", 16}};
    for (const auto& [shape, volume] : shapes) {
        for (const std::string style : {"crisp: true ", "crisp: false "}) {
            SCOPED_TRACE(style + shape);
            const Surface surface = Built("occlusion: 0 detail: 40 triangles: 900 " + style + shape).nodes[0].surface;
            EXPECT_TRUE(IsClosed(surface));
            // The margin covers bevels and flat facets: a regular 24-sided polygon fills about
            // 98.9% of the circle round it.
            EXPECT_NEAR(VolumeOf(surface), volume, volume * 0.06f);
        }
    }
}

TEST(Models, ACutLeavesAShadedHollowInItsOwnColourWithinTheBudget) {
    const Surface surface = Built(R"(triangles: 200 occlusion: 1 color: #ff0000
        box {}  cut { color: #0000ff box { size: [0.5 1 0.5] at: [0 0.5 0] } })")
                                .nodes[0]
                                .surface;

    EXPECT_TRUE(IsClosed(surface));
    EXPECT_LE(surface.size(), 200u);
    // The cutter reaches from y 0 to 1 but the box ends at 0.5, so 0.5 * 0.5 * 0.5 = 0.125 is gone
    // from 1.
    EXPECT_NEAR(VolumeOf(surface), 0.875f, 0.02f);
    for (const Face& face : surface) {
        const Vec3 at = glm::abs(face.Center());
        const Vec4 color = face.corners[0].color;
        // The hollow's walls stand at 0.25 and its floor at 0, while the outer sides lie at 0.5,
        // so a face centred this near the middle belongs to the cut.
        if (std::max({at.x, at.y, at.z}) < 0.27f) {
            EXPECT_GT(color.b, 0.99f);
        }
        if (at.y < 0.01f && std::max(at.x, at.z) < 0.24f) {
            EXPECT_LT(color.a, 0.7f);
        }
        if (at.x > 0.4f) {
            EXPECT_GT(color.r, 0.99f);
            EXPECT_GT(color.a, 0.95f);
        }
    }
}

TEST(Models, AMirroredLimbIsWrittenRightHandedAndRelativeToItsParent) {
    // The mirror and the change to right-handed axes both negate x, so the copy has the numbers of
    // the text again: a hand at -3 under a pivot at -1 comes out at -2.
    const std::string glb = WriteGlb(Built(R"(
        node { name: ArmL mirror: x pivot: [-1 2 0]
            node { name: HandL at: [-3 2 1] turn: [0 90 0] box { crisp: true at: [2 0 0] material: Metal } } })"));
    uint32_t jsonSize = 0;
    // A GLB file opens with a 12-byte header, then the JSON chunk's length and type in 4 bytes
    // each, so the JSON starts at 20.
    std::memcpy(&jsonSize, glb.data() + 12, sizeof jsonSize);
    const Value json = ParseJson(glb.substr(20, jsonSize)).value();

    const Value& arm = json["nodes"][json["scenes"][0]["nodes"][2].AsInt()];
    const Value& hand = json["nodes"][arm["children"][0].AsInt()];
    EXPECT_EQ(hand["name"].AsString(), "HandR");
    EXPECT_EQ(Read<Vec3>(arm["translation"]), Vec3(-1, 2, 0));
    EXPECT_EQ(Read<Vec3>(hand["translation"]), Vec3(-2, 0, 1));
    // A quarter turn about y has y and w of 0.7071. Their product is 0.5 whichever sign the
    // quaternion is written with.
    EXPECT_NEAR(hand["rotation"][1].AsFloat() * hand["rotation"][3].AsFloat(), 0.5f, 1e-4f);
    const Value& primitive = json["meshes"][hand["mesh"].AsInt()]["primitives"][0];
    EXPECT_EQ(json["materials"][primitive["material"].AsInt()]["name"].AsString(), "Metal");
    EXPECT_NEAR(json["accessors"][primitive["attributes"]["POSITION"].AsInt()]["min"][0].AsFloat(), 1.5f, 1e-4f);
}

TEST(Models, MistakesNameFileAndLine) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"sphere { size: 1 }", "'size' means nothing in a 'sphere'."},
        {"capsule {}", "This 'capsule' needs 'to'."},
        {"box { size: [1 0 1] }", "This 'box' needs 'size' above 0."},
        {"box { size: $wide*2 }", "There is no variable 'wide'."},
        {"box { size: 1/0 }", "The formula '1/0' can't be worked out."},
        {"box { size: [1 $huge 1] let { huge: big } }", "Expected a number"},
        {"use { part: Leg }", "There is no part 'Leg'."},
        {"parts { Leg { use { part: Leg } } } use { part: Leg }", "contains itself."}};
    for (const auto& [text, sentence] : mistakes) {
        const std::string source = "\n" + text;
        EXPECT_THAT([&] { Built(source); }, testing::ThrowsMessage<Mistake>(testing::AllOf(
                                                testing::StartsWith("Thing.model:2: "), testing::HasSubstr(sentence))));
    }
}

}  // namespace
}  // namespace Bake
