/*
 * Runs particle systems and a line renderer from scene text, in a test world that moves on by
 * whole frames. The particle tests look at the live particles after a set time, and the line test
 * draws into a list by itself and measures the corners that come out.
 */
#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_system.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using EffectsTest = WorldTest;

TEST_F(EffectsTest, AFamilyPlaysTogetherAndLeavesWhenItsLastParticleDies) {
    LoadSceneText(R"(/Blast { ParticleSystem { playOnEnable: false  destroyWhenDone: true  burst: 5  duration: 0.1
                                               lifetime: 0.2 }
        /Smoke { ParticleSystem { rate: 21  duration: 0.5  lifetime: 1 } } })");
    const auto blast = On<ParticleSystem>("Blast");
    RunFrames(10);
    EXPECT_FALSE(blast->IsPlaying());

    // A copy of the world's random source. Had the particles drawn from the original, its next
    // bits would differ from the copy's at the end.
    RandomSource untouched = Random();
    blast->Play();
    RunFrames();
    EXPECT_EQ(blast->Particles().size(), 5u);
    RunSeconds(0.8f);
    // 21 a second for 0.5 seconds makes 10.5, of which 10 are whole particles.
    EXPECT_EQ(On<ParticleSystem>("Blast/Smoke")->Particles().size(), 10u);
    RunSeconds(0.8f);
    // Smoke's last particle is born by 0.5 seconds and lives for 1, so after 1.6 seconds the whole
    // family is gone and the reference is empty.
    EXPECT_FALSE(blast);
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(EffectsTest, CrumbsStayBehindAndComeToRestOnTheFloor) {
    LoadSceneText(R"(/Dig { position: [0 1 0]
        ParticleSystem { loop: true  duration: 9  burst: 500  maxParticles: 20  lifetime: 5  gravity: 10  floor: 0.25 } })");
    // The burst asks for 500, but maxParticles holds it to 20.
    const auto dig = On<ParticleSystem>("Dig");
    RunFrames();
    dig->Stop();
    dig->Object().SetPosition({50, 1, 0});
    RunSeconds(3);
    ASSERT_EQ(dig->Particles().size(), 20u);
    for (const Particle& crumb : dig->Particles()) {
        EXPECT_NEAR(crumb.position.y, 0.25f, 0.01f);
        EXPECT_LT(crumb.position.x, 3);
    }
    dig->Object().SetActive(false);
    dig->Play();
    EXPECT_FALSE(dig->IsPlaying());
}

TEST_F(EffectsTest, ALineIsAsWideAsAskedAcrossTheView) {
    LoadSceneText("/Path { LineRenderer { points: [[0 0 5] [1 0 5] [1 0 5] [4 0 5]]  startWidth: 1  endWidth: 3 } }");
    DrawList list(View({}, {}, Mat4(1)));
    On<LineRenderer>("Path")->Draw(list);
    ASSERT_FALSE(list.QuadVertices().empty());
    for (const Vertex& corner : list.QuadVertices()) {
        // The width grows from 1 at x = 0 to 3 at x = 4, so half of it is 0.5 + x / 4. The point
        // given twice makes a piece without length or direction, which must not spoil this.
        EXPECT_FLOAT_EQ(std::abs(corner.position.y), 0.5f + corner.position.x / 4);
    }
}

}  // namespace
}  // namespace Engine
