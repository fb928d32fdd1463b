/*
 * Checks how objects come into being from templates and scene text, how they are copied, moved,
 * destroyed and kept across scene loads, and how mistakes in content are reported. Most tests
 * define content as text, load or instantiate it, and read the result through Witness components,
 * whose references and calls reveal which object a name was bound to. Destruction and scene loads
 * take effect as frames run, so those tests must advance the world before they look.
 */
#include "engine/scene/content_check.h"
#include "engine/scene/witness.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Objects = WorldTest;

// In a reference "." is the object itself, ".." its parent, a bare name an object below it and "@"
// a template. Cart and Wheel point at each other, so a copy that kept old references would show at
// once.
constexpr const char* kCart = R"(
    Witness { number: 1  partner: Wheel  things: [. Wheel @Ore]  onPoked: [{ target: Wheel call: Poke with: 5 }] }
    /Wheel { position: [1 0 0]  Witness { partner: .. } })";

TEST_F(Objects, ACopyPointsAtItsOwnPartsAndStillAtTemplates) {
    DefineTemplate("Ore", "");
    DefineTemplate("Cart", kCart);
    const Ref<SceneObject> cartTemplate = Resources().Template("Cart");
    // The quarter turn about y carries the wheel's local +x to world -z, so its offset of 1 from
    // (0, 0, 5) puts it at (0, 0, 4).
    const Ref<Witness> first = Instantiate(cartTemplate->Get<Witness>(), {Vec3(0, 0, 5), FromEuler(0, 90, 0)});
    first->number = 7;
    // This copies the live instance and not the template, so it must carry over the 7 set above.
    const Ref<Witness> second = Instantiate(first);

    EXPECT_EQ(first->Name(), "Cart(Clone)");
    EXPECT_THAT(first->partner->Position(), IsNear(Vec3(0, 0, 4), 1e-5f));
    EXPECT_EQ(second->number, 7);
    EXPECT_TRUE(second->partner->partner == second);
    // The cart and its wheel lie inside the copied tree and are replaced by the copy's own parts;
    // Ore lies outside it and stays the template.
    EXPECT_THAT(second->things, ElementsAre(&second->Object(), second->Object().Child(0), Resources().Template("Ore")));

    second->onPoked.Raise();
    EXPECT_EQ(second->partner->number, 5);
    EXPECT_EQ(first->partner->number, 0);
    // Four witnesses and no more: those of the template itself do not count as part of the world.
    EXPECT_THAT(FindAll<Witness>(), ElementsAre(first, first->partner, second, second->partner));
}

TEST_F(Objects, ACallTakesItsArgumentFromADataAssetAsItIsAtTheTime) {
    Define("data/Stock.json", "class: Stock  count: 2  lot { count: 7 }");
    DefineTemplate("Counter", R"(Witness { onPoked: [{ target: . call: Poke withData: Stock.count }
                                                   { target: . call: Poke withData: Stock.lot.count }] })");
    const Ref<Witness> counter = Instantiate(Resources().Template("Counter")->Get<Witness>());
    counter->onPoked.Raise();
    // Both calls add to the number: 2 from count and 7 from the nested lot make 9.
    EXPECT_EQ(counter->number, 9);

    Resources().Find<Stock>("Stock")->count = 100;
    counter->onPoked.Raise();
    // The argument is read when the call is made, so the changed count applies: 9 + 100 + 7 = 116.
    EXPECT_EQ(counter->number, 116);
}

TEST_F(Objects, ASceneOverridesOnlyWhatDiffersFromItsTemplates) {
    DefineTemplate("Ore", "");
    DefineTemplate("Cart", kCart);
    LoadSceneText("/A { base: Cart } /B { base: Cart  /Wheel { active: false  Witness { number: 3 } } }");
    EXPECT_EQ(On<Witness>("A")->partner->number, 0);
    EXPECT_EQ(On<Witness>("B")->partner->number, 3);
    // The scene changed the wheel's activity and number, so its position still comes from the
    // template.
    EXPECT_EQ(Object("B/Wheel")->LocalPosition(), Vec3(1, 0, 0));
    // B's wheel is inactive and left out by default, which leaves three of four witnesses.
    EXPECT_EQ(FindAll<Witness>().size(), 3);
    EXPECT_EQ(FindAll<Component>(Inactive::Include).size(), 4);

    EXPECT_TRUE(Object("A")->Send("Poke", 2));
    EXPECT_EQ(On<Witness>("A")->number, 3);
}

TEST_F(Objects, ReparentingKeepsTheWorldPose) {
    // A quarter turn keeps the bone's axes in line with the arm's, so a local scale can cancel the
    // uneven one exactly: 1/4 along the bone's x and 1/2 along its z. At a slanting angle that
    // would take a shear.
    LoadSceneText("/Arm { position: [1 2 3] rotation: [0 90 0] scale: [2 1 4] } /Bone { position: [5 0 0] }");
    const Ref<SceneObject> bone = Object("Bone");
    EXPECT_THAT(Object("Arm")->Forward(), IsNear(kRight, 1e-5f));
    for (const Ref<SceneObject>& parent : {Object("Arm"), Ref<SceneObject>()}) {
        bone->SetParent(parent);
        EXPECT_THAT(bone->Position(), IsNear(Vec3(5, 0, 0), 1e-4f));
        EXPECT_THAT(bone->WorldScale(), IsNear(Vec3(1), 1e-4f));
        EXPECT_LT(Angle(bone->Rotation(), Quat()), 1e-3f);
    }
    // A pitch of 90 or 270 makes yaw and roll turn about the same axis, so the result must put the
    // whole turn into yaw. (0, 180, 0) must not come back as (180, 0, 180), which is the same
    // rotation.
    for (const Vec3& angles : {Vec3(20, 200, 310), Vec3(90, 45, 0), Vec3(270, 0, 0), Vec3(0, 180, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.01f));
    }
}

TEST_F(Objects, DestructionWaitsForItsTimeAndSparesADetachedChild) {
    LoadSceneText("/Crate { /Lid {} /Gem {} }");
    const Ref<SceneObject> crate = Object("Crate"), lid = Object("Lid"), gem = Object("Gem");
    gem->Destroy(0.5f);
    crate->Destroy();
    // Destroying twice must be harmless, as the crate is still there until the frame runs. That
    // delay also lets the gem leave the crate in time, with its own half second still counting.
    crate->Destroy();
    gem->SetParent({});
    EXPECT_TRUE(lid);
    RunFrames();
    EXPECT_FALSE(crate || lid);
    RunSeconds(0.4f);
    EXPECT_TRUE(gem);
    RunSeconds(0.1f);
    EXPECT_FALSE(gem);
}

// This runs on an object that is kept, since a sequence on one that the load destroys could not
// report the end of it. The name is held by value to last through the wait.
Sequence LoadAndNote(std::string scene) {
    co_await Scenes().Load(scene);
    Witness::notes.push_back("loaded " + Scenes().Active()->Name());
}

TEST_F(Objects, OnlyKeptRootsSurviveASingleLoad) {
    LoadSceneText("/Keeper { Witness { enabled: false } /Pack {} /Dropped {} } /Old { Witness {} } /Lift {} /Rider {}");
    DefineScene("Extra", "/Page {}");
    DefineScene("Next", "/New { Witness {} }");
    Scenes().Load("Extra", LoadMode::Additive);
    RunFrames();
    Object("Keeper")->KeepAcrossLoads();
    // Dropped leaves its kept parent and loses that protection. Rider was kept in its own right,
    // and passing through Lift, which is not kept, must not undo it.
    Object("Dropped")->SetParent({});
    Object("Rider")->KeepAcrossLoads();
    Object("Rider")->SetParent(Object("Lift"));
    Object("Rider")->SetParent({});
    EXPECT_EQ(Object("Page")->GetScene()->Name(), "Extra");

    Witness::TakeNotes();
    On<Witness>("Keeper")->Run(LoadAndNote("Next"));
    RunFrames();
    // The old scene is torn down before the new one is created, and the waiting sequence resumes
    // within the new scene's first frame, before the late hooks. Keeper's witness is disabled and
    // stays silent.
    EXPECT_THAT(Witness::notes, ElementsAre("Old disable", "Old destroy", "New create", "New enable", "New start",
                                            "New step", "New frame", "loaded Next", "New late"));
    EXPECT_THAT(Scenes().Roots(), ElementsAre(Object("New"), Object("Keeper"), Object("Rider")));
    EXPECT_TRUE(Object("Keeper/Pack"));
}

TEST_F(Objects, MistakesInContentAreToldWithFileAndLine) {
    DropWorld();
    ContentStore store;
    store.Put("data/Plain.json", "count: 1");
    store.Put("templates/Bad.json", R"(
        Witnes {}
        Witness { numbr: 1
                  partner: Nobody
                  things: [@Gone]
                  onPoked: [{ target: . call: Prod }
                            { target: . call: Poke with: high }
                            { target: . call: Poke withData: Plain.count }] }
        /Loop { base: Missing })");
    EXPECT_THAT(
        CheckAllContent(store),
        testing::UnorderedElementsAre(
            "templates/Bad.json:2: There is no component 'Witnes'.",
            "templates/Bad.json:3: Witness has no field 'numbr'.", "templates/Bad.json:4: There is no object 'Nobody'.",
            "templates/Bad.json:5: There is no template '@Gone'.",
            "templates/Bad.json:6: Nothing on 'Bad' has an operation 'Prod'.",
            "templates/Bad.json:7: Expected a whole number, not \"high\".",
            "templates/Bad.json:8: Expected the name of a data asset whose document names its class, not "
            "\"Plain.count\".",
            "templates/Bad.json:9: There is no 'Missing' to build on.",
            "data/Plain.json:1: A data asset must name its class."));
}

TEST_F(Objects, AResourceNameIsNeverAPath) {
    // This shows that the document exists, so the empty results below cannot be put down to its
    // absence.
    EXPECT_TRUE(Content().Has("data/Layers.json"));
    EXPECT_FALSE(Resources().Template("../data/Layers"));
    EXPECT_FALSE(Resources().Text("../data/Layers"));
}

}  // namespace
}  // namespace Engine
