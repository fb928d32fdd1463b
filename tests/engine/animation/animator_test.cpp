/*
 * Drives a small figure with animation graphs written as text and checks its nodes, fields and
 * calls after a set time. Load builds the figure from a template and keeps its Animator and
 * ClipProbe; a test then sets parameters, runs frames and reads the pose. Load has to come before
 * figure, animator or probe is used, and calling it again points them at a new figure.
 */
#include "engine/animation/animator.h"

#include "engine/scene/content_check.h"
#include "support/world_test.h"

namespace Engine {

/// Something for clips to drive and call.
class ClipProbe : public Component {
public:
    float level = 0;
    Color tint;
    AnimatorRef animator;
    std::vector<int> marks;
    int changes = 0;

    // These texts are the names that the graphs use, as in ClipProbe.level or [0 Mark 1], so a
    // rename here must be made in the graphs too.
    static void Describe(Description<ClipProbe>& probe) {
        probe.Field("level", &ClipProbe::level);
        probe.Field("tint", &ClipProbe::tint);
        probe.Field("animator", &ClipProbe::animator);
        probe.Operation("Mark", &ClipProbe::Mark);
    }
    void Mark(int mark) { marks.push_back(mark); }
    void OnFieldsChanged() override { ++changes; }
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public WorldTest {
protected:
    void Load(const std::string& graph) {
        DefineTemplate("Figure", "ClipProbe {} Animator { graph {" + graph +
                                     "} } /Body { position: [0 1 0] /Arm { position: [1 0 0] } }");
        figure = Instantiate(Resources().Template("Figure"));
        animator = figure->Get<Animator>();
        probe = figure->Get<ClipProbe>();
    }
    // Arm hangs under Body and this position is relative to the parent, so a move of Body does not
    // show in Arm's place.
    Vec3 Place(std::string_view node) const { return figure->FindBelow(node)->LocalPosition(); }

    Ref<SceneObject> figure;
    AnimatorRef animator;
    Ref<ClipProbe> probe;
};

TEST_F(AnimatorTest, ClipsDriveNodesAndFieldsAndLetGoOfThem) {
    Load(R"(parameters { stop: trigger }  states { Go { to { Still: stop } } Still {} }
        clips { Go { /Body { move.x: [[0 0] [1 2 linear]]  move.z: 3 }
                     /Arm { turn: [[0 0] [1 0 90 0]]  active: [[0 true] [0.9 false]] }
                     ClipProbe.level: [[0 1] [1 5]]  ClipProbe.tint.a: 0.25 } })");
    EXPECT_EQ(probe->level, 1) << "The first pose shows before the first frame.";
    RunSeconds(0.5f);
    // Half way from 0 to 2 the x offset is 1, and it is added to Body's resting place of (0, 1,
    // 0).
    EXPECT_THAT(Place("Body"), IsNear(Vec3(1, 1, 3), 0.05f));
    EXPECT_TRUE(figure->FindBelow("Arm")->IsActive());
    RunSeconds(1);
    EXPECT_THAT(figure->FindBelow("Arm")->Forward(), IsNear(kRight, 1e-4f));
    EXPECT_FALSE(figure->FindBelow("Arm")->IsActive());
    EXPECT_EQ(probe->tint, kWhite.WithAlpha(0.25f));

    probe->changes = 0;
    RunFrames(5);
    EXPECT_EQ(probe->changes, 0);

    animator.SetTrigger("stop");
    RunFrames(3);
    // Three frames into the change, level is about half way from the clip's 5 back to its own 0.
    EXPECT_NEAR(probe->level, 2.5f, 0.1f);
    RunSeconds(0.2f);
    EXPECT_EQ(Place("Body"), Vec3(0, 1, 0));
    EXPECT_TRUE(figure->FindBelow("Arm")->IsActive());
}

TEST_F(AnimatorTest, CallsComeOnceHoweverTheFramesFall) {
    for (const float speed : {0.7f, 1.0f, 6.0f, 45.0f}) {
        NewWorld();
        Load(R"(states { Once { then: Round } Round {} }
            clips { Once { calls: [[0 Mark 1] [0.05 Mark 2] [0.1 Mark 3]] }
                    Round { loop: true  calls: [[0 Mark 4] [0.1 Mark 5]] } })");
        animator.SetSpeed(speed);
        ASSERT_TRUE(RunUntil([&] { return probe->marks.size() >= 8; }));
        // At speed 45 one frame of 1/60 s covers 0.75 s of clip, several rounds at once, so more
        // than eight marks can arrive together.
        probe->marks.resize(8);
        EXPECT_THAT(probe->marks, ElementsAre(1, 2, 3, 4, 5, 4, 5, 4)) << speed;
    }
}

TEST_F(AnimatorTest, ATriggerWaitsUntilUsedAndDeactivationForgetsIt) {
    Load(R"(parameters { go: trigger  gear: int  dead: bool  falling: bool }
        states { Idle { to { Run: "go & gear >= 2" } } Run { then: Idle } Dead {} Fall {} }
        any { Dead: dead  Fall: falling })");
    animator.SetTrigger("go");
    RunFrames(5);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator.SetInt("gear", 2);
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "Run");
    RunSeconds(1.5f);
    // gear is still 2, so a trigger left set would have sent Idle on to Run again.
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator.SetBool("dead", true);
    animator.SetBool("falling", true);
    animator.SetTrigger("go");
    RunFrames(2);
    EXPECT_EQ(animator->CurrentState(), "Dead");
    figure->SetActive(false);
    figure->SetActive(true);
    RunFrames(2);
    // Idle shows that dead was reset as well, or the figure would have gone to Dead again.
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FALSE(animator.GetBool("go"));
}

TEST_F(AnimatorTest, ALayerOverridesPartOfABlendOnRealTime) {
    Load(R"(parameters { pace: float  hold: bool }
        states { Move { blend: pace  clips: [[0 Slow] [4 Fast]] } }
        layers { Arms { states { Free { to { Hold: hold } } Hold {} } } }
        clips { Slow { loop: true }  Fast { /Body { move.y: 4 } /Arm { move.y: 4 } }  Hold { /Arm { move.z: 2 } } })");
    Time().SetScale(0);
    animator->realTime = true;
    animator.SetFloat("pace", 1);
    RunFrames(2);
    // A pace of 1 between 0 and 4 gives Fast a quarter of the weight, so its offset of 4 counts as
    // 1.
    EXPECT_THAT(Place("Arm"), IsNear(Vec3(1, 1, 0), 1e-4f));
    animator.SetBool("hold", true);
    RunSeconds(0.2f);
    // Hold takes over Arm whole, so the blended y drops to 0, while Body keeps the blend.
    EXPECT_THAT(Place("Arm"), IsNear(Vec3(1, 0, 2), 1e-4f));
    EXPECT_THAT(Place("Body"), IsNear(Vec3(0, 2, 0), 1e-4f));
}

TEST_F(AnimatorTest, ALoopClosesItself) {
    Load("clips { Bob { length: 1  loop: true  ClipProbe.level: [[0.25 1] [0.75 -1]] } }");
    for (int frame = 0; frame < 130; ++frame) {
        const float before = probe->level;
        RunFrames();
        // From -1 at 0.75 to 1 at 1.25 the level crosses the seam in 30 frames, 0.067 a frame on
        // average. The limit of 0.11 leaves room for easing but not for a jump, and 130 frames
        // pass the seam twice.
        ASSERT_NEAR(probe->level, before, 0.11f) << frame;
    }
}

TEST_F(AnimatorTest, UnknownNamesAreReported) {
    Load("");
    // This reference was never set, and the three calls together may give just one error.
    probe->animator.SetTrigger("missing");
    animator.SetTrigger("missing");
    animator.SetTrigger("missing");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing")));

    DefineTemplate("Faulty", R"(ClipProbe {} Animator { graph {
        states { A { to { Nowhere {}  A: unheard } } }
        clips { A { /Tail { move: 1 }  ClipProbe.volume: 1  calls: [[0 Shout]] } } } })");
    DropWorld();
    const std::vector<std::string> faults = CheckAllContent(Content());
    for (const char* name : {"Nowhere", "unheard", "Tail", "volume", "Shout"}) {
        EXPECT_THAT(faults, testing::Contains(HasSubstr(name)));
    }
}

}  // namespace
}  // namespace Engine

template class Registered<Engine::ClipProbe>;
