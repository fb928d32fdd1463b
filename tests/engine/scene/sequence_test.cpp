/*
 * Tests coroutine sequences: when they first run, how they hand over to one another, and what ends
 * them. Counter supplies the bodies, and the fixture makes two of them so that one can run, await
 * or outlive the other's work. A finished count is small while a resumed outer sequence adds 100,
 * so a single number tells how far the chain got: 102 means that two counts and the hand-back both
 * happened.
 */
#include "support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Counter : public Component {
public:
    int count = 0;
    int cleanUps = 0;
    // Starts as an empty function so that CountTo can call it without a check.
    std::function<void()> afterCount = [] {};

    Sequence CountLater() {
        co_await Seconds(0.1f);
        ++count;
    }

    Sequence CountTo(int last) {
        // The guard lives in the coroutine's frame and so runs on a normal end as well as when the
        // sequence is stopped halfway.
        const Finally cleanUp([this] { ++cleanUps; });
        while (count < last) {
            ++count;
            afterCount();
            co_await NextFrame();
        }
    }

    Sequence Through(Sequence inner) {
        co_await inner;
        count += 100;
    }

    // Unlike Through, which takes the inner sequence over, this waits for one that already runs
    // elsewhere.
    Sequence Follow(SequenceHandle other) {
        co_await other;
        count += 100;
    }
};

class Sequences : public WorldTest {
protected:
    Ref<Counter> counter = SceneObject::Create("First")->Add<Counter>();
    Ref<Counter> other = SceneObject::Create("Second")->Add<Counter>();
};

TEST_F(Sequences, RunTheirFirstStepAtOnceAndHandBackWithoutLosingAFrame) {
    const SequenceHandle counting = counter->Run(counter->Through(counter->CountTo(2)));
    other->Run(other->Follow(counting));
    EXPECT_EQ(counter->count, 1);
    // The first frame counts to 2. In the second the loop ends, and both the outer sequence and
    // the follower on the other object must resume within that same frame.
    RunFrames(2);
    EXPECT_EQ(counter->count, 102);
    EXPECT_EQ(other->count, 100);
    EXPECT_FALSE(counting.IsRunning());
}

TEST_F(Sequences, CanBeEndedFromInsideThemselves) {
    SequenceHandle counting;
    const std::function<void()> ways[] = {
        [&] { counting.Stop(); },
        [&] { counter->StopSequences(); },
        [&] { counter->Object().SetActive(false); },
    };
    for (const auto& end : ways) {
        counter = SceneObject::Create("Counter")->Add<Counter>();
        // The end comes at 2 and not at 1, because the first count happens inside Run, before its
        // handle has been assigned to counting.
        counter->afterCount = [&] { counter->count == 2 ? end() : void(); };
        counting = counter->Run(counter->Through(counter->CountTo(5)));
        RunFrames(3);
        // Waking the object again must not revive the sequence. A count of 3 would mean that it
        // went on, and one above 100 that the outer one did.
        counter->Object().SetActive(true);
        RunFrames(5);
        EXPECT_EQ(counter->count, 2);
        EXPECT_EQ(counter->cleanUps, 1);
    }
}

TEST_F(Sequences, OutliveDisablingButDoNotStartOnADyingObject) {
    counter->Run(counter->CountTo(3));
    counter->SetEnabled(false);
    other->Object().Destroy();
    other->Run(other->CountTo(3));
    // Read before the frames run, while the doomed object still exists. Run did not even take the
    // first step.
    EXPECT_EQ(other->count, 0);
    RunFrames(3);
    EXPECT_EQ(counter->count, 3);
}

TEST_F(Sequences, AreNeverResumedOnADestroyedComponent) {
    // The inner sequence belongs to the other component but is run by this one. When its owner is
    // gone it must not touch count, and the error names the runner.
    counter->Run(counter->Through(other->CountLater()));
    other->Object().Destroy();
    RunSeconds(0.2f);
    EXPECT_EQ(counter->count, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Counter on 'First' used a reference to something destroyed."));
}

TEST_F(Sequences, ATweenRunsFromZeroToExactlyOne) {
    std::vector<float> fractions;
    counter->Run(Tween(2.5f * kFrameTime, [&](float fraction) { fractions.push_back(fraction); }));
    RunFrames(10);
    // At 2.5 frames long the steps are 0, 1/2.5 = 0.4 and 0.8; the next would be 1.2 and is cut to
    // exactly 1.
    EXPECT_THAT(fractions, ElementsAre(0, testing::FloatEq(0.4f), testing::FloatEq(0.8f), 1));
}

}  // namespace
}  // namespace Engine
