/*
 * Opens the map from hand-written save files and checks what it shows and where it leads:
 * padlocks, labels, sketches, lighting, discovered ground and the spacing of the miniatures.
 * OpenWith puts the global save in the data folder, launches the game and waits until the map's
 * slider takes input; Push then moves the choice with the stick. The last two tests go deeper,
 * into the vertex colours of a miniature and into its outline as the map's camera sees it.
 */
#include <map>

#include <fmt/ranges.h>

#include "engine/base/record.h"
#include "engine/platform/data_folder.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_label.h"
#include "game/camera/discover_zone_manager.h"
#include "game/camera/level_select.h"
#include "game/camera/proxy_map_level.h"
#include "game/core/level_set.h"
#include "game/players/player_behaviour.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

class Map : public GameTest {
protected:
    void OpenWith(const std::string& globalSave) {
        // The save has to be in place before Launch, since the game reads it while it starts.
        DataFolder().Write("globalSave", globalSave);
        Launch();
        Loader::Instance()->LoadMap();
        ASSERT_TRUE(RunUntil([] { return TakesInput(); }, 15));
    }

    static bool TakesInput() { return FindFirst<Slider>() && FindFirst<Slider>()->IsSelected(); }

    void Push(Vec2 direction) {
        SetStick(direction);
        RunFrames(2);
        // The stick must come back to the middle, so that each call counts as one push, and the
        // pause lets the choice arrive before the next.
        SetStick({});
        RunSeconds(0.4f);
    }

    static bool IsLocked(const std::string& level) { return bool(Object(level)->Find("locked")); }
};

TEST_F(Map, OpensThePadlockThatIsOwedAndSendsTheElevatorThere) {
    OpenWith(R"({"levelProgress":1,"showLevelUnlock":true})");
    EXPECT_FALSE(LiveSave().showLevelUnlock);
    EXPECT_FALSE(IsLocked("01DigSite"));
    EXPECT_TRUE(IsLocked("02DigSite"));
    // The unlocking has to leave the miniature at its full size, not at some size in between.
    EXPECT_EQ(Object("01DigSite")->LocalScale(), Vec3(1));

    const LevelSelect& map = *FindFirst<LevelSelect>();
    // The card's sketch is of the chosen level's world.
    const auto sketched = [&map](World world) {
        return map.worldSketch->texture == map.worldSketches.at(static_cast<size_t>(world));
    };
    Push({0, -1});
    EXPECT_EQ(map.labelLevelNumber->text, "Level 1");
    EXPECT_TRUE(map.upArrow->IsActive());
    EXPECT_TRUE(map.downArrow->IsActive()) << "the locked level below is pointed at";
    Push({0, 1});
    EXPECT_EQ(map.labelLevelNumber->text, "");
    EXPECT_FALSE(map.upArrow->IsActive());
    EXPECT_TRUE(sketched(World::Lab));
    Push({0, -1});
    EXPECT_TRUE(sketched(World::DigSite));
    Tap("Submit");
    EXPECT_EQ(Loader::Instance()->elevatorDir, Loader::ElevatorDirection::down);
    EXPECT_TRUE(RunUntil([] { return Scenes().Active()->Name() == "01DigSite"; }));
    EXPECT_EQ(LiveSave().previousLevelIndex, 1);
}

TEST_F(Map, SaysWhichLevelsAreDone) {
    OpenWith(R"({"levelProgress":3,"previousLevelIndex":3})");
    const LevelSelect& map = *FindFirst<LevelSelect>();
    // With a progress of 3, level 3 is open but not done, while 2 and 1 lie below it and are. The
    // first step has no push and reads the label the map opens with; the last one reaches the lab,
    // which has no number.
    const std::pair<Vec2, std::string> steps[] = {
        {{0, 0}, "Level 3"}, {{0, 1}, "Level 2 \u00b7 done"}, {{0, 1}, "Level 1 \u00b7 done"}, {{0, 1}, ""}};
    for (const auto& [stick, label] : steps) {
        if (stick != Vec2(0)) Push(stick);
        RunSeconds(0.5f);
        EXPECT_EQ(map.labelLevelNumber->text, label);
    }
}

TEST_F(Map, LightsTheChosenMiniatureAndDimsTheRest) {
    OpenWith(R"({"levelProgress":1,"previousLevelIndex":0})");
    const auto lit = [](const char* level) { return On<MeshRenderer>(level)->tint.r; };
    RunSeconds(2);
    EXPECT_GT(lit("Lab"), 0.95f);
    EXPECT_LT(lit("01DigSite"), 0.7f);
    Push({0, -1});
    RunSeconds(2);
    EXPECT_LT(lit("Lab"), 0.7f);
    EXPECT_GT(lit("01DigSite"), 0.95f);
}

TEST_F(Map, OpensWhateverTheSavesSay) {
    const auto zones = [](std::string data) {
        return ToJson(LevelData{{{"Discover Zones", SaveTransform().ToText(), data}}, {}, 1, "9.9999.99.99"});
    };
    // The numbers sit at the edges: 2147483647 is the largest int, so adding one overflows, and
    // the negative indices lie before the first level. Zero zones by zero invites a division by
    // zero, and 1e30 fits no integer cell. Whatever is loaded, Submit must still lead out of the
    // map.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"levelProgress":2147483647,"previousLevelIndex":-9,"showLevelUnlock":true})",
         zones(R"({"numberOfZones":{"x":0,"y":0}})")},
        {R"({"levelProgress":-4,"previousLevelIndex":2147483647})", zones(R"({"zones":[{"x":1e30,"y":0,"z":1}]})")},
    };
    for (const auto& [globalSave, labRecord] : cases) {
        NewWorld();
        DataFolder().Write("LabObjects.json", labRecord);
        OpenWith(globalSave);
        Tap("Submit");
        EXPECT_TRUE(RunUntil([] { return Scenes().Active()->Name() != "Map"; })) << globalSave;
    }
}

TEST_F(Map, AnUnlockWithoutItsAnimationStillGivesTheMapBack) {
    DefineTemplate("LockedLevel", "/Glow { MeshRenderer {} }");
    OpenWith(R"({"levelProgress":1,"showLevelUnlock":true})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("lockAnimator is null!")));
    EXPECT_FALSE(LiveSave().showLevelUnlock);
    EXPECT_TRUE(On<MeshRenderer>("01DigSite")->IsEnabled());
}

TEST_F(Map, IsBrightOnlyWhereThePlayersHaveBeen) {
    std::vector<std::string> rows(10, std::string(30, '.'));
    rows[5][1] = '1';
    DefineLevel("01DigSite",
                fmt::format(R"(world: DigSite version: 1.0000.00.01 discover: true origin: [10 20] map: ["{}"])",
                            fmt::join(rows, "\" \"")));
    EnterLevel("01DigSite");
    FindFirst<DiscoverZoneManager>()->CreateDataFromZones();
    // The hall is 30 cells long and the digger stands in column 1, so the third that counts as
    // discovered is the west end.
    EXPECT_FLOAT_EQ(FindFirst<DiscoverZoneManager>()->GetDiscoveryProgress(), 1.0f / 3);

    LiveSave().levelProgress = 1;
    Loader::Instance()->LoadMap();
    ASSERT_TRUE(RunUntil(TakesInput));
    EXPECT_EQ(Camera::Main()->Object().GetScene()->Name(), "Map") << "the diggers' own camera has come along";
    const MeshData& miniature = On<MeshRenderer>("01DigSite")->GetMesh()->Data();
    // The smallest sum of x and z is the south-west corner and the largest the north-east one.
    // Colours run parallel to positions, so an iterator's distance from the start also finds its
    // vertex's colour.
    const auto [west, east] =
        std::ranges::minmax_element(miniature.positions, {}, [](Vec3 corner) { return corner.x + corner.z; });
    EXPECT_GT(miniature.colors[west - miniature.positions.begin()].r,
              1.5f * miniature.colors[east - miniature.positions.begin()].r);
}

// Wherever the view stops, no miniature hides any part of another.
TEST_F(Map, HangsEachMiniatureClearOfTheOthers) {
    OpenWith(R"({"levelProgress":28})");
    LevelSelect& map = *FindFirst<LevelSelect>();
    const std::vector<Ref<SceneObject>>& levels = map.levelMeshes;
    ASSERT_EQ(levels.size(), 30u) << "the lab, every level and the last";
    const Camera& camera = *map.mainCameraObj->Get<Camera>();
    constexpr int kColumns = 200;
    // From its bottom to its top in each narrow column of the picture.
    const auto cover = [&](const SceneObject& miniature) {
        std::map<int, std::pair<float, float>> columns;
        for (const Ref<MeshRenderer>& renderer : miniature.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            if (renderer->Object().name.starts_with("Glow") || !renderer->GetMesh()) continue;
            for (const Vec3& vertex : renderer->GetMesh()->Data().positions) {
                const Vec3 seen = camera.WorldToViewport(renderer->Object().ToWorld(vertex));
                // A vertex seen at x = 0.503 falls into column 100 of 200. The first one in a
                // column sets both ends of its reach to its own height, and later ones only widen
                // it.
                const auto [reach, added] = columns.try_emplace(FloorToInt(seen.x * kColumns), seen.y, seen.y);
                reach->second = {std::min(reach->second.first, seen.y), std::max(reach->second.second, seen.y)};
            }
        }
        return columns;
    };
    for (size_t chosen = 0; chosen < levels.size(); ++chosen) {
        const Vec2 framed(levels[chosen]->Get<ProxyMapLevel>()->GetPositionForCamera());
        // No frame runs inside this loop, so the map can't glide off again before the outlines are
        // taken.
        map.Object().SetPosition(Vec3(framed, map.Object().Position().z));
        // Only neighbours can meet in one view. For chosen = 5 the pairs are 3 with 4 and 5, 4
        // with 5 and 6, and 5 with 6 and 7. The test for chosen > 2 keeps the unsigned subtraction
        // from wrapping round.
        for (size_t higher = chosen > 2 ? chosen - 2 : 0; higher <= chosen && higher + 1 < levels.size(); ++higher) {
            const auto above = cover(*levels[higher]);
            for (size_t lower = higher + 1; lower <= higher + 2 && lower < levels.size(); ++lower) {
                int hidden = 0;
                for (const auto& [column, reach] : cover(*levels[lower])) {
                    const auto over = above.find(column);
                    const bool inView = column >= 0 && column < kColumns && reach.second > 0;
                    // Heights grow upwards from 0 to 1. A column counts as hidden if the lower
                    // miniature's top rises above the upper one's bottom, say 0.42 over 0.40, and
                    // the overlap can be on screen.
                    if (over != above.end() && inView && reach.second > over->second.first && over->second.first < 1)
                        ++hidden;
                }
                EXPECT_EQ(hidden, 0) << levels[higher]->name << " over " << levels[lower]->name << ", seen from "
                                     << levels[chosen]->name;
            }
        }
    }
}

}  // namespace
}  // namespace Tarnwick
