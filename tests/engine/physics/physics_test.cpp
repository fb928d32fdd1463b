/*
 * Drops, drags, casts and overlaps simple shapes in small scenes, and checks where bodies end up
 * and what their listeners are told. Scenes are built from text, then frames are run so that the
 * physics can step; queries are also asked between frames, straight after a change. Feeler notes
 * the contacts and triggers of its object by name, and Take hands over those notes and clears
 * them, so each check sees only what is new since the last one.
 */
#include "engine/physics/physics.h"

#include "engine/physics/spring_joint.h"
#include "support/world_test.h"

namespace Engine {

/// Writes down what it touches. Stay is only counted.
class Feeler : public Component, public ContactListener {
public:
    std::vector<std::string> notes;
    // Counts trigger stays and contact stays together; tests set it back to 0 themselves.
    int stays = 0;
    // Overwritten at each begin, so it is the first contact only as long as there has been just
    // one.
    Contact first;

    std::vector<std::string> Take() { return std::exchange(notes, {}); }

private:
    void OnTriggerEnter(Collider& other) override { notes.push_back("enter " + other.Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { notes.push_back("exit " + other.Name()); }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactEnd(const Contact& contact) override { notes.push_back("end " + contact.other->Name()); }
    void OnContactBegin(const Contact& contact) override {
        notes.push_back("begin " + contact.other->Name());
        first = contact;
    }
};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One unit thick with its centre at -0.5, so that its top lies at y = 0.
const std::string kFloor = "/Floor { position: [0 -0.5 0]  BoxCollider { size: [100 1 100] } }";

class Bodies : public WorldTest {
protected:
    /// A floor of single cells, with a wall of single cells along z = 1.
    static std::string TiledCorridor() {
        std::string scene;
        for (int x = -2; x < 40; ++x) {
            for (const auto& [y, z] : {std::pair{-0.5f, -1}, {-0.5f, 0}, {-0.5f, 1}, {0.5f, 1}}) {
                // The floor tiles have their tops at y = 0 and the wall its face at z = 0.5. The
                // braces are doubled because fmt reads single ones as places to fill.
                scene += fmt::format("/Tile {{ position: [{} {} {}] BoxCollider {{}} }}", x, y, z);
            }
        }
        return scene;
    }
};

TEST_F(Bodies, ACrateLandsSleepsAndWakesWhenItsFloorGoes) {
    // The collider sits on a child, yet the contacts must reach the Feeler beside the Rigidbody.
    LoadSceneText(kFloor + "/Crate { position: [0 2.5 0] Rigidbody {} Feeler {} /Shell { BoxCollider {} } }");
    const Ref<Feeler> crate = On<Feeler>("Crate");
    RunSeconds(3);
    EXPECT_THAT(crate->Position(), IsNear(Vec3(0, 0.5f, 0), 0.02f));
    EXPECT_THAT(crate->Take(), ElementsAre("begin Floor"));
    EXPECT_THAT(crate->first.normal, IsNear(kUp, 0.01f));
    // The crate falls 2 units, from 2.5 to 0.5, which gives sqrt(2 * 9.81 * 2), about 6.3.
    EXPECT_NEAR(crate->first.relativeVelocity.y, 6.3f, 0.4f);
    EXPECT_TRUE(On<Rigidbody>("Crate")->IsSleeping());
    crate->stays = 0;
    RunFrames(10);
    // A sleeping body is still told of its contact, once in each frame.
    EXPECT_EQ(crate->stays, 10);

    On<Collider>("Floor")->Remove();
    RunSeconds(1);
    EXPECT_LT(crate->Position().y, -3);
    // A floor that is removed brings no end, so a listener can't count on one for each begin.
    EXPECT_THAT(crate->Take(), IsEmpty());
}

TEST_F(Bodies, TriggersTellOfMovesButNotOfWhatVanishes) {
    LoadSceneText(R"(/Zone { BoxCollider { isTrigger: true size: 4 } Feeler {} }  /Rock { BoxCollider {} }
                     /Ghost { Rigidbody { isKinematic: true } Feeler {} /Aura { SphereCollider { isTrigger: true } } })");
    const Ref<Feeler> zone = On<Feeler>("Zone");
    const auto after = [&](auto change) {
        change();
        RunFrames(2);
        return zone->Take();
    };
    EXPECT_THAT(after([] {}), ElementsAre("enter Aura"));
    EXPECT_EQ(zone->stays, 3);
    // Rock lies within Zone too, but Zone didn't note it above: neither of them has a Rigidbody,
    // while Ghost has one and notes both.
    EXPECT_THAT(On<Feeler>("Ghost")->Take(), ElementsAre("enter Zone", "enter Rock"));
    // The centre is now 0.4 beyond Zone's side at 2 along both x and y, so 0.57 from its edge and
    // out of reach, although boxes drawn round the two would still overlap. At the next place it
    // is 0.4 from the side, and within reach again.
    EXPECT_THAT(after([] { Object("Ghost")->SetPosition({2.4f, 2.4f, 0}); }), ElementsAre("exit Aura"));
    EXPECT_THAT(after([] { Object("Ghost")->SetPosition({2.4f, 0, 0}); }), ElementsAre("enter Aura"));
    EXPECT_THAT(after([] { On<Collider>("Aura")->SetEnabled(false); }), IsEmpty());
    EXPECT_THAT(after([] { On<Collider>("Aura")->SetEnabled(true); }), ElementsAre("enter Aura"));
    EXPECT_THAT(after([] { On<Rigidbody>("Ghost")->Remove(); }), IsEmpty());
}

TEST_F(Bodies, QueriesSeeTheSameFrame) {
    LoadSceneText(R"(/Near { position: [0 0 2] layer: Tile BoxCollider {} }
                     /Far { position: [0 0 5] SphereCollider { isTrigger: true } })");
    const auto ahead = [](Vec3 from, QueryFilter filter = {}) {
        const std::optional<Hit> hit = Physics().Raycast(from, kForward, 10, filter);
        return hit ? hit->collider->Name() : "";
    };
    // The direction has a length of 3, yet the distance is in world units: Near's face is at 2 -
    // 0.5 = 1.5.
    EXPECT_NEAR(Physics().Raycast({}, kForward * 3.0f, 10)->distance, 1.5f, 0.01f);
    // The distance is how far the sphere's centre travels: 1.5 less its radius of 0.5.
    EXPECT_NEAR(Physics().SphereCast({}, 0.5f, kForward, 10)->distance, 1, 0.01f);
    // Turned by 45 degrees, the box reaches 0.5 * sqrt(2) = 0.707 ahead, and 1.5 - 0.707 = 0.793.
    EXPECT_NEAR(Physics().BoxCast({}, Vec3(0.5f), FromEuler(0, 45, 0), kForward, 10)->distance, 0.793f, 0.01f);
    // The ray starts inside Near, which it therefore ignores.
    EXPECT_EQ(ahead({0, 0, 2}), "Far");
    EXPECT_EQ(ahead({}, LayerMask{"Default"}), "Far");
    EXPECT_EQ(ahead({0, 0, 2}, {LayerMask::All(), Triggers::Ignore}), "");
    // This box begins at x = 0.5, just where Near ends; touching is not overlapping.
    EXPECT_THAT(Physics().OverlapBox({1, 0, 2}, Vec3(0.5f)), IsEmpty());
    // The near end reaches down to z = 2.4, and Near ends at 2.5.
    EXPECT_THAT(Physics().OverlapCapsule({0, 0, 6}, {0, 0, 2.7f}, 0.3f),
                ElementsAre(On<Collider>("Near"), On<Collider>("Far")));

    // No frame runs from here on, so queries must see moved, disabled and newly made colliders at
    // once.
    Object("Near")->SetPosition({3, 0, 2});
    EXPECT_EQ(ahead({}), "Far");
    On<Collider>("Far")->SetEnabled(false);
    EXPECT_EQ(ahead({}), "");
    SceneObject::Create("Sheet")->Add<MeshCollider>()->SetTriangles({{-1, -1, 1}, {1, -1, 1}, {0, 1, 1}});
    EXPECT_EQ(ahead({}), "Sheet");
    EXPECT_THAT(Physics().OverlapSphere({0, 0, 0.8f}, 0.3f), ElementsAre(On<Collider>("Sheet")));
}

TEST_F(Bodies, ACastMeetsWhatItsShapeBrushesAlongItsWholeLength) {
    LoadSceneText(R"(/Beside { position: [0.9 0 6] BoxCollider {} }
                     /High { position: [300 300.5 300] BoxCollider {} }
                     /Under { position: [150 149 150] BoxCollider {} })");
    const auto name = [](const std::optional<Hit>& hit) { return hit ? hit->collider->Name() : ""; };
    // The ray's line misses the box beside it, but the sphere that travels along it grazes its side.
    EXPECT_EQ(name(Physics().Raycast({}, kForward, 10)), "");
    EXPECT_EQ(name(Physics().SphereCast({}, 0.5f, kForward, 10)), "Beside");
    // The box's near edge is at x = 0.4 and z = 5.5. A sphere of radius 0.5 meets it sqrt(0.25 -
    // 0.16) = 0.3 earlier, at 5.2.
    EXPECT_NEAR(Physics().SphereCast({}, 0.5f, kForward, 10)->distance, 5.2f, 0.01f);
    EXPECT_EQ(name(Physics().BoxCast({}, Vec3(0.45f), {}, kForward, 10)), "Beside");
    // As long as a cast goes, it passes what lies just below its path and finds what is at its far end.
    const std::optional<Hit> far = Physics().Raycast({0, 0.5f, 0}, {1, 1, 1}, 1000);
    EXPECT_EQ(name(far), "High");
    // Along each axis High is reached after 299.5. At x = 149.5 the ray is at y = 150, half a unit
    // above the top of Under.
    EXPECT_NEAR(far->distance, std::sqrt(3.0f) * 299.5f, 0.1f);
}

TEST_F(Bodies, ASphereOrARaysStartIsInATurnedBoxOrABallOnlyWhereItIs) {
    LoadSceneText(R"(/Turned { rotation: [0 45 0]  BoxCollider { size: [2 2 2] } }
                     /Ball { position: [0 0 10]  SphereCollider { radius: 1 } })");
    // Along x the box reaches out to its edge at the square root of two.
    const std::pair<float, bool> cases[] = {{0, true}, {1.3f, true}, {1.53f, false}, {1.8f, false}};
    for (const auto& [x, inside] : cases) {
        // At 1.53 the sphere's middle is 0.116 from the edge at 1.414, more than its radius of
        // 0.1.
        EXPECT_EQ(Physics().OverlapSphere({x, 0, 0}, 0.1f).size(), inside ? 1 : 0) << x;
        EXPECT_EQ(Physics().OverlapSphere({0, 0, -x}, 0.1f).size(), inside ? 1 : 0) << x;
        // A cast ignores what it starts in, and meets it when it starts outside and goes in.
        EXPECT_EQ(Physics().Raycast({x, 0, 0}, -kRight, 5).has_value(), !inside && x > 0) << x;
    }
    for (const auto& [z, inside] : {std::pair{10.5f, true}, {11.05f, true}, {11.15f, false}, {12.0f, false}}) {
        EXPECT_EQ(Physics().OverlapSphere({0, 0, z}, 0.1f).size(), inside ? 1 : 0) << z;
        // A ray's start is a point: it lies outside the ball unless the ball holds the sphere's middle.
        EXPECT_EQ(Physics().Raycast({0, 0, z}, -kForward, 2).has_value(), z > 11) << z;
    }
}

TEST_F(Bodies, ACompoundReformsAndLayersKeepApart) {
    LoadSceneText(
        kFloor +
        R"(/Table { position: [0 3 0] Rigidbody { constraints: [FreezeRotation FreezePositionX] } BoxCollider {} }
        /Leg { position: [0 2 0] BoxCollider {} }  /Digger { position: [5 0.5 0] layer: Player BoxCollider {} }
        /Crumb { position: [5 3 0] layer: Debris Rigidbody {} BoxCollider { size: 0.2 } }
        /Shot { position: [9 3 0] Rigidbody { collisionDetection: Continuous } SphereCollider { radius: 0.1 } })");
    // The Leg has no body of its own; under the Table its collider becomes part of the Table's
    // body.
    Object("Leg")->SetParent(Object("Table"));
    // Pushed far above its centre, the Table would slide and tip over if its constraints didn't
    // hold it.
    On<Rigidbody>("Table")->AddForceAtPosition({50, 0, 0}, {0, 9, 0}, ForceMode::Impulse);
    // This is 2.5 units in a sixtieth of a second, while the floor is only 1 thick, so steps that
    // test the end position alone could miss it.
    On<Rigidbody>("Shot")->velocity = {0, -150, 0};
    RunSeconds(2);
    // The Leg's underside is 1.5 below the Table's centre. Once it is taken away, the Table drops
    // to rest at 0.5 on its own box.
    EXPECT_THAT(Object("Table")->Position(), IsNear(Vec3(0, 1.5f, 0), 0.03f));
    // Debris falls through the Digger on the Player layer and rests on the floor, half its own
    // size of 0.2 above it.
    EXPECT_NEAR(Object("Crumb")->Position().y, 0.1f, 0.02f);
    EXPECT_NEAR(Object("Shot")->Position().y, 0.1f, 0.02f);

    Object("Leg")->SetParent({});
    Object("Leg")->SetPosition({-5, 0, 0});
    RunSeconds(2);
    EXPECT_NEAR(Object("Table")->Position().y, 0.5f, 0.02f);
}

TEST_F(Bodies, NothingCatchesOnTheSeamsOfFloorOrWall) {
    for (const char* shape : {"CapsuleCollider { radius: 0.3 height: 1 center: [0 0.5 0] }",
                              "BoxCollider { size: [0.8 0.2 0.6] center: [0 0.1 0] } /Knob { BoxCollider { size: 0.2 "
                              "center: [0.5 0.1 0.2] } }"}) {
        // At z = 0.19 a half width of 0.3 ends at 0.49, just short of the wall's face at 0.5.
        LoadSceneText(TiledCorridor() + "/Slider { position: [0 0 0.19] Rigidbody { constraints: FreezeRotation } " +
                      shape + "}");
        const Ref<Rigidbody> slider = On<Rigidbody>("Slider");
        for (int frame = 0; frame < 500; ++frame) {
            // Set anew in each frame, this presses the slider into floor and wall while it passes
            // over every seam. Friction may slow it, but a catch would take x below the limit.
            slider->velocity = {4, -1, 1};
            RunFrames();
            ASSERT_GT(slider->velocity.x, 2.4f) << shape << " at " << slider->Position().x;
            ASSERT_NEAR(slider->Position().y, 0, 0.025f) << shape;
        }
    }
}

TEST_F(Bodies, ADraggedSlabFollowsAndSettlesAtAnyStiffness) {
    for (const float spring : {100.0f, 1000.0f, 20'000.0f}) {
        LoadSceneText(TiledCorridor() + fmt::format(R"(
            /Hand {{ position: [1 0.1 -0.5] Rigidbody {{ isKinematic: true }}
                     SpringJoint {{ connectedBody: Slab spring: {} damper: 0.05 maxDistance: 0.1 }} }}
            /Slab {{ position: [0 0.1 -0.5] Rigidbody {{ drag: 2 angularDrag: 4 }} BoxCollider {{ size: [0.8 0.2 0.6] }} }})",
                                                    spring));
        for (int frame = 0; frame < 500; ++frame) {
            Object("Hand")->SetPosition(Object("Hand")->Position() + kRight * 3.0f * kFrameTime);
            RunFrames();
            ASSERT_NEAR(Distance(Object("Hand")->Position(), Object("Slab")->Position()), 1.2f, 0.35f) << spring;
        }
        RunSeconds(2);
        EXPECT_LT(Length(On<Rigidbody>("Slab")->velocity), 0.02f) << spring;
        // The slab goes while the hand's joint is still tied to it, and some frames are run in
        // that state.
        Object("Slab")->Destroy();
        RunFrames(3);
    }
}

// Drops 60 pebbles at random moments, each with a life of 2 to 8 seconds. Every choice comes from
// the world's random source, so the seed decides them all.
Sequence Rain() {
    for (int count = 0; count < 60; ++count) {
        const Vec3 place = Vec3(3, 3, 0) + Random().InsideSphere() * 0.5f;
        // Since C++17 the call before the arrow is evaluated before the arguments after it, so
        // rotation and lifetime are drawn in a fixed order.
        Instantiate(Resources().Template("Pebble"), {place, Random().Rotation()})->Destroy(Random().Range(2, 8));
        co_await Seconds(Random().Range(0, 0.1f));
    }
}

TEST_F(Bodies, TheSameSeedGivesTheSameRunBitForBit) {
    DefineTemplate("Pebble",
                   "Rigidbody {} BoxCollider { size: 0.4 } /Bump { SphereCollider { radius: 0.2 center: [0.3 0 0] } }");
    std::vector<std::string> litter;
    const auto run = [&](uint64_t seed, bool drawnBetweenSteps) {
        NewWorld(seed);
        Physics().interpolates = drawnBetweenSteps;
        LoadSceneText(TiledCorridor() + "/Cloud { Feeler {} }");
        On<Feeler>("Cloud")->Run(Rain());
        for (int frame = 0; frame < 400; ++frame) {
            // 400 frames make 4.4 seconds, long enough for pebbles to pile up and for the first to
            // vanish again.
            World::Current().RunFrame(0.011f);
            litter.emplace_back(litter.size() * 37 % 900, 'x');  // So that the next run gets other addresses.
        }
        std::vector<Vec3> places;
        // The order in which bodies are found is part of the comparison, so that must repeat as
        // well.
        for (const Ref<Rigidbody>& body : FindAll<Rigidbody>()) places.push_back(body->Position());
        return places;
    };
    const std::vector<Vec3> first = run(7, false);
    EXPECT_GT(first.size(), 20);
    EXPECT_EQ(run(7, false), first);
    // Drawing between steps may change what is shown, but nothing of it may flow back into the
    // simulation.
    EXPECT_EQ(run(7, true), first);
    EXPECT_NE(run(8, false), first);
}

}  // namespace
}  // namespace Engine

// An explicit instantiation creates the static members of Registered for this class too, though
// nothing here uses them by name.
template class Registered<Engine::Feeler>;
