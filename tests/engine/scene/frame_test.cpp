/*
 * Pins down the order in which a frame runs component hooks, waiting sequences and destruction,
 * and how disabling, stalls, a stopped clock and dead references change it. Witness components
 * append to one shared list of notes, which a test empties before the part it wants to observe and
 * compares afterwards. The last test looks instead at events, whose listeners may come and go
 * while one is being raised.
 */
#include "engine/scene/witness.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Frame = WorldTest;

// Both parameters are taken by value, because the coroutine outlives the call and a reference to a
// caller's temporary would dangle after the first suspension.
Sequence NoteAfter(Wait wait, std::string note) {
    co_await wait;
    Witness::notes.push_back(note);
}

TEST_F(Frame, RunsHooksAndSequencesInTheirOrder) {
    // The notes are static, so whatever an earlier test left behind must go first.
    Witness::TakeNotes();
    LoadSceneText("/A { Witness {} } /B { Witness {} }");
    // Loading also runs a first frame. A hook reaches both objects before the next hook begins, so
    // A and B alternate.
    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("A create", "B create", "A enable", "B enable", "A start", "B start",
                                                  "A step", "B step", "A frame", "B frame", "A late", "B late"));

    const Ref<Witness> a = On<Witness>("A");
    a->Run(NoteAfter(FrameEnd(), "end"));
    a->Run(NoteAfter(NextFrame(), "next"));
    a->Run(NoteAfter(NextStep(), "stepped"));
    // B is destroyed in the middle of the frame hooks, yet still gets its frame and late hooks;
    // disable and destroy wait until even the FrameEnd sequence has run.
    a->inFrame = [] { Object("B")->Destroy(); };
    RunFrames();
    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("A step", "B step", "stepped", "A frame", "B frame", "next", "A late",
                                                  "B late", "end", "B disable", "B destroy"));
}

TEST_F(Frame, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
    LoadSceneText("/A { Witness { enabled: false } }");
    Time().SetScale(0);
    // Only the first entry spells out std::pair, since the element type of the list is deduced
    // from it. The witness is disabled, so its hooks write nothing among these notes.
    for (const auto& [wait, note] : {std::pair{Seconds(0.1f), "game"},
                                     {RealSeconds(0.1f), "real"},
                                     {NextStep(), "step"},
                                     {NextFrame(), "frame"}}) {
        On<Witness>("A")->Run(NoteAfter(wait, note));
    }
    Witness::TakeNotes();
    RunSeconds(1);
    // A frame passes and the tenth of a real second runs out; the step and the game-time wait stay
    // pending until the scale is 1 again.
    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("frame", "real"));

    Time().SetScale(1);
    RunSeconds(0.2f);
    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("step", "game"));
}

TEST_F(Frame, AStallOwesOnlyAFewSteps) {
    LoadSceneText("/A { Witness {} }");
    Witness::TakeNotes();
    World::Current().RunFrame(30);
    // The frame is handed 30, which would owe a great many steps if it were paid in full; the debt
    // is cut to six.
    EXPECT_EQ(std::ranges::count(Witness::notes, "A step"), 6);
}

TEST_F(Frame, AComponentEnabledLateStartsOnceAndKeepsItsPlace) {
    LoadSceneText("/A { Witness { enabled: false } } /B { Witness {} }");
    Time().SetScale(0);
    // The start hook is still owed when A is first enabled, and switching on, off and on again
    // before a frame must not owe it twice. Scale zero keeps step notes out of the list.
    for (const bool enabled : {true, false, true}) On<Witness>("A")->SetEnabled(enabled);
    Witness::TakeNotes();
    RunFrames();
    EXPECT_THAT(Witness::TakeNotes(), ElementsAre("A start", "A frame", "B frame", "A late", "B late"));
}

TEST_F(Frame, ADeadReferenceAbandonsOnlyItsOwnHook) {
    LoadSceneText("/A { Witness { partner: C } } /B { Witness {} } /C { Witness {} }");
    const Ref<Witness> a = On<Witness>("A");
    const Ref<Witness> c = On<Witness>("C");
    c->Object().Destroy();
    RunFrames();
    // The successor is made after C is gone, so it could take over C's place in storage. The dead
    // reference must still equal others to C and differ from one to the newcomer.
    const Ref<Witness> successor = SceneObject::Create("D")->Add<Witness>();
    EXPECT_FALSE(a->partner);
    EXPECT_TRUE(a->partner == c);
    EXPECT_FALSE(a->partner == successor);

    a->inFrame = [a] { a->partner->Poke(1); };
    Witness::TakeNotes();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("Witness on 'A' used a reference to something destroyed."));
    // The poke fails before OnFrame reaches its note, so "A frame" is absent, while B's frame hook
    // and A's own late hook still run.
    EXPECT_FALSE(Contains(Witness::notes, "A frame"));
    EXPECT_THAT(Witness::notes, testing::IsSupersetOf({"B frame", "A late"}));
}

TEST_F(Frame, AnEventRaisesOverASnapshotAndForgetsDisabledListeners) {
    LoadSceneText("/A { Witness {} } /B { Witness {} }");
    const Ref<Witness> a = On<Witness>("A");
    const Ref<Witness> b = On<Witness>("B");
    Event<int> event;
    event.Subscribe(this, [&] {
        // The handler removes itself and then still reads its captures, so the event has to keep a
        // handler alive while it runs. B joins during the raise and misses the 1, because the
        // raise goes over the listeners as they stood at its start.
        event.Unsubscribe(this);
        event.Subscribe(b.Get(), &Witness::Poke);
    });
    a->Listen(event, &Witness::Poke);

    event.Raise(1);
    a->SetEnabled(false);
    event.Raise(10);
    EXPECT_EQ(a->number, 1);
    // B gets 10 and not 11; A, disabled before the second raise, keeps its 1.
    EXPECT_EQ(b->number, 10);

    b->Object().Destroy();
    RunFrames();
    event.Raise(100);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Engine
