/*
 * Loads small scenes from text, lets them run for a set time and checks where objects end up: arms
 * that reach, a braid that swings, queued clips and a cutscene. The expected values follow from
 * the geometry and the times in the scene texts, so a change to a text changes the numbers checked
 * after it.
 */
#include "engine/animation/animator.h"
#include "engine/animation/cutout_animation.h"
#include "engine/animation/cutscene.h"
#include "engine/animation/two_hand_ik.h"
#include "engine/render/mesh_renderer.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using FiguresTest = WorldTest;

TEST_F(FiguresTest, HandsReachTheirTargetsAndDropBack) {
    LoadSceneText(R"(/Digger { rotation: [0 90 0]  TwoHandIK {}
        /ArmL { position: [-1 2 0] /ForearmL { position: [0 -1 0] /HandL { position: [0 -1 0] } } }
        /ArmR { position: [1 2 0] /ForearmR { position: [0 -1 0] /HandR { position: [0 -1 0] } } } })");
    const auto solver = On<TwoHandIK>("Digger");
    solver->left = {{1, 1.5f, 0.5f}, 1};
    // The turn of 90 degrees puts this shoulder at (0, 2, -1). The target is 10 away and the arm
    // is 2 long, so the hand stops at (2, 2, -1), stretched straight towards it.
    solver->right = {{10, 2, -1}, 1};
    RunSeconds(0.3f);
    EXPECT_THAT(Object("Digger/ArmL/ForearmL/HandL")->Position(), IsNear(solver->left.target, 0.01f));
    EXPECT_THAT(Object("Digger/ArmR/ForearmR/HandR")->Position(), IsNear(Vec3(2, 2, -1), 0.01f));
    solver->left.weight = 0;
    RunSeconds(0.3f);
    EXPECT_THAT(Object("Digger/ArmL/ForearmL/HandL")->Position(), IsNear(Vec3(0, 0, 1), 0.001f));
}

TEST_F(FiguresTest, ABraidTrailsWithinItsLimitAndSettles) {
    LoadSceneText("/Head { /Braid { BoneSpring { maxAngle: 30 } } }");
    RunFrames(2);
    Object("Head")->SetPosition({0.5f, 0, 0});
    RunFrames();
    EXPECT_NEAR(Angle(Object("Head/Braid")->Up(), kUp), 30, 0.5f);
    // Up leans the way the head moved, so the lower end lags behind.
    EXPECT_GT(Object("Head/Braid")->Up().x, 0);
    RunSeconds(3);
    EXPECT_THAT(Object("Head/Braid")->Up(), IsNear(kUp, 0.01f));
}

TEST_F(FiguresTest, ACutoutPlaysItsQueueUnderAHigherTrack) {
    LoadSceneText(R"(/Star { MeshRenderer {}  CutoutAnimation { graph { clips {
        Appear { length: 0.5  position.x: 1  events: [[0.5 Shown]] }
        Idle { length: 0.4  position.x: 2  MeshRenderer._Color.a: 0.5  events: [[0.1 Blink]] }
        Select { position.x: 7 } } } } })");
    const auto star = On<CutoutAnimation>("Star");
    std::vector<std::string> events;
    star->onEvent.Subscribe(this, [&](const std::string& name) { events.push_back(name); });
    star->QueueAnimation(0, "Appear", false);
    star->QueueAnimation(0, "Idle", true);
    // Select waits 1 s on track 1 and then hides the x of Idle, while Idle runs on beneath it and
    // still sets the alpha.
    star->QueueAnimation(1, "Select", false, 1);
    RunSeconds(0.4f);
    EXPECT_EQ(star->Position().x, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(star->Position().x, 2);
    RunSeconds(0.3f);
    EXPECT_EQ(star->Position().x, 7);
    EXPECT_EQ(On<MeshRenderer>("Star")->overrides.GetColor("_Color"), kWhite.WithAlpha(0.5f));
    // Appear gives Shown at 0.5 s. Idle starts there and blinks at 0.6 and 1.0; its next blink
    // would be at 1.4, after the 1.2 s run so far.
    EXPECT_THAT(events, ElementsAre("Shown", "Blink", "Blink"));
    star->ClearTracks();
    RunFrames();
    EXPECT_EQ(star->Position().x, 0);
}

TEST_F(FiguresTest, ACutsceneCastsItsActorsAndClearsTheStage) {
    DefineTemplate("Double", "Animator { graph { parameters { pace: float } } }");
    LoadSceneText(R"(/Mole {}  /Intro { /Hero {} /Guide {} /Director {}
        Cutscene { directorCamera: Director  groups: [{ name: Hero } { name: Guide  actor: Mole }]
            clip { /Hero { position.x: [[0 1] [1 5]]  calls: [[0 SetParameters { pace: 3 }]] }
                   /Guide { position.z: [[0 0] [1 2]] } } } })");
    const auto intro = On<Cutscene>("Intro");
    std::string story;
    Cutscene::onAnyStarted.Subscribe(this, [&] { story += "started "; });
    Cutscene::onAnyStopped.Subscribe(this, [&] { story += "stopped"; });
    EXPECT_FALSE(intro->directorCamera->IsActive());

    intro->SetActor("Hero", Resources().Template("Double"));
    intro->Play();
    ASSERT_EQ(intro->AffectedActors().size(), 2u);
    const Ref<SceneObject> hero = intro->AffectedActors()[0];
    RunSeconds(0.5f);
    EXPECT_TRUE(intro->directorCamera->IsActive());
    EXPECT_NEAR(hero->Position().x, 3, 0.1f);
    EXPECT_EQ(hero->Get<Animator>()->GetFloat("pace"), 3);

    RunSeconds(1);
    intro->Stop();
    // The clip's last key is at 1 s and Stop comes at 1.5, yet the end is told just once.
    EXPECT_EQ(story, "started stopped");
    // The actor made from the template goes away with the cutscene, while Mole, which was in the
    // scene already, stays where the clip left it.
    EXPECT_FALSE(hero);
    EXPECT_FALSE(intro->directorCamera->IsActive());
    EXPECT_EQ(Object("Mole")->Position().z, 2);
}

}  // namespace
}  // namespace Engine
