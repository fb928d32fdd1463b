#include <numeric>
#include <set>

#include "game/core/level_set.h"
#include "game/core/save_with_level.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/multi_schematic_goal.h"
#include "game/fossils/schematic_door.h"
#include "game/fossils/schematic_door_template.h"
#include "game/grid/cave_in_manager.h"
#include "game/grid/cave_in_zone.h"
#include "game/grid/level_grid.h"
#include "game/items/duzod.h"
#include "game/items/elevator.h"
#include "game/items/idol.h"
#include "game/items/reward_box.h"
#include "game/items/runestone.h"
#include "game/items/special_bridge.h"
#include "game/items/special_platform.h"
#include "game/items/trap_support.h"
#include "game/items/treasure_pickup.h"
#include "game/progression/hidden_person.h"
#include "game/progression/item_shop.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

using Cells = std::set<std::pair<int, int>>;

std::pair<int, int> CellOf(Vec3 point) {
    return {RoundToInt(point.x), RoundToInt(point.z)};
}

/// Where a piece can be dragged from the elevator once the way is dug, with every bridge broken.
Cells SolidGroundRound(Vec3 elevator) {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    Cells reached;
    std::vector open{CellOf(elevator - kForward * 2.0f)};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        const bool solid = grid->IsDirt(x, y) || grid->GetTileNameAt(x, y) == TileName::Ground;
        if (solid && reached.insert({x, y}).second)
            open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return reached;
}

/// Where something carried can be taken from the elevator: over the level's bridges too, across a single cell of pit
/// where the level leaves a platform lying about to fill it, and straight across a pit of any width where it leaves a
/// bridge to be laid.
Cells GroundWithCrossings(Vec3 elevator) {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    const bool platforms = !FindAll<SpecialPlatform>().empty();
    const bool bridges = !FindAll<SpecialBridge>().empty();
    const auto walkable = [&](int x, int y) {
        return grid->IsDirt(x, y) || grid->IsPositionWalkable(Vec3(static_cast<float>(x), 0, static_cast<float>(y)));
    };
    const auto pit = [&](int x, int y) { return grid->GetTileNameAt(x, y) == TileName::Pit; };
    Cells reached;
    std::vector open{CellOf(elevator - kForward * 2.0f)};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        if (!walkable(x, y) || !reached.insert({x, y}).second) continue;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            open.push_back({x + dx, y + dy});
            int across = 1;
            while (pit(x + across * dx, y + across * dy)) ++across;
            const bool spanned = across == 2 ? platforms || bridges : across > 2 && bridges;
            if (spanned && walkable(x + across * dx, y + across * dy))
                open.push_back({x + across * dx, y + across * dy});
        }
    }
    return reached;
}

class CampaignTest : public GameTest {
public:
    /// Digs out the whole level, and counts the pieces that then lie on this ground.
    std::map<std::string, int> DigUp(const Cells& ground) {
        const Ref<LevelGrid> grid = LevelGrid::Instance();
        for (const auto& [x, y] : ground) {
            if (grid->IsDirt(x, y)) grid->DestroyTile(grid->GetTileAt(x, y));
        }
        RunFrames(2);
        std::map<std::string, int> finds;
        for (const Ref<FossilPiece>& piece : FindAll<FossilPiece>()) {
            finds[piece->Name()] += ground.contains(CellOf(piece->Position()));
        }
        return finds;
    }
};

TEST_F(CampaignTest, EveryLevelCanBeFinishedWithPiecesToSpare) {
    Launch();
    const std::vector<std::string> levels = Loader::Instance()->levelSet->ChooseAllLevels();
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        EnterLevel(level, 4);
        const Vec3 elevator = Loader::Instance()->GetElevator()->Position();
        // The last level's elevator may stand high on the giant skull.
        EXPECT_THAT(Loader::Instance()->levelSet->GetOffsetForLevel(level), IsNear(WithY(elevator, 0), 0.01f));

        const Cells ground = SolidGroundRound(elevator);
        std::map<std::string, int> finds = DigUp(ground);
        bool leadsOn = false;
        for (const Ref<MultiSchematicGoal>& goal : FindAll<MultiSchematicGoal>()) leadsOn |= goal->unlockNextLevel;
        for (const Ref<SchematicDoor>& door : FindAll<SchematicDoor>()) {
            leadsOn |= door->unlockNextLevel;
            size_t useful = 0;
            for (const Ref<SchematicDoorTemplate>& outline : door->templates) {
                EXPECT_TRUE(ground.contains(CellOf(outline->Position())));
                const int found = finds[outline->desiredPiece->Name()];
                EXPECT_GT(found, 0) << outline->desiredPiece->Name();
                useful += found;
            }
            EXPECT_GE(useful, 2 * door->templates.size());
        }
        // What is meant to ride home can be brought to the elevator.
        const Cells crossings = GroundWithCrossings(elevator);
        for (const Ref<Idol>& idol : FindAll<Idol>()) EXPECT_TRUE(crossings.contains(CellOf(idol->Position())));
        for (const Ref<Duzod>& duzod : FindAll<Duzod>()) EXPECT_TRUE(crossings.contains(CellOf(duzod->Position())));
        for (const Ref<MultiSchematicGoal>& goal : FindAll<MultiSchematicGoal>()) leadsOn |= goal->unlockNextLevel;
        EXPECT_EQ(leadsOn, level != levels.front() && level != levels.back());
    }
}

TEST_F(CampaignTest, TheGreatHallComesDownWholeButTheCampAndItsDoorStand) {
    Launch();
    EnterLevel("10DigSite");
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    const auto [farX, farY] = std::pair{41, 33};  // the far east of the hall
    ASSERT_EQ(grid->GetTileNameAt(farX, farY), TileName::Ground);

    CaveInManager::Instance()->StartSuper();
    RunSeconds(30);
    EXPECT_TRUE(grid->IsDirt(farX, farY));
    for (const Ref<SchematicDoorTemplate>& outline : FindAll<SchematicDoorTemplate>()) {
        const auto [x, y] = CellOf(outline->Position());
        EXPECT_EQ(grid->GetTileNameAt(x, y), TileName::Ground) << x << " " << y;
    }
    const auto [campX, campY] = CellOf(Loader::Instance()->GetElevator()->Position() - kForward * 3.0f);
    EXPECT_EQ(grid->GetTileNameAt(campX, campY), TileName::Ground);
}

TEST_F(CampaignTest, DressingKeepsOffTheFloorAndYieldsToALevelsOwnLegend) {
    Play({"#######", "#1.P.C#", "#######"}, "dressing: DigSite legend { C { scene: Tent } }");

    EXPECT_TRUE(Object("LanternPost 23 21"));
    EXPECT_TRUE(Object("Tent 25 21"));
    const auto ornaments = Object("Wall Tops")->Children();
    EXPECT_GT(ornaments.size(), 10);
    for (const Ref<SceneObject>& ornament : ornaments) {
        const Vec3 place = WithY(ornament->Position(), 0);
        EXPECT_GT(Distance(place, glm::clamp(place, Cell(1, 1), Cell(5, 1))), 1.5f);
    }
}

/// What a team takes home from each level: half of what it would have if it dug the whole level out and sold every
/// piece, less those that its doors take, with the coins and boxes lying about. Each shop's tool is to be affordable
/// with what the team holds when its keeper is found, having bought one of each earlier tool, and to cost between half
/// a level's take and two and a half, as the keeper's level and the two before it pay.
TEST_F(CampaignTest, EachToolCanBeBoughtWhenItsKeeperIsFoundAndCostsAboutALevelsTake) {
    Launch();
    std::map<HiddenPeople, int> prices;
    for (const char* stall : {"LampStall", "SupportStall", "BridgeStall", "BombStall"}) {
        const Ref<ItemShop> shop = Resources().Template(stall)->GetInChildren<ItemShop>(Inactive::Include);
        prices[shop->hiddenPerson] = shop->cost;
    }
    const auto treasure = [](Ref<SceneObject> thing) {
        const Ref<TreasurePickup> coins = thing ? thing->Get<TreasurePickup>() : nullptr;
        return coins ? coins->monetaryValue : 0;
    };

    int held = 0;
    std::vector<int> takes;
    for (const std::string& level : Loader::Instance()->levelSet->ChooseAllLevels()) {
        EnterLevel(level);
        const Cells ground = SolidGroundRound(Loader::Instance()->GetElevator()->Position());
        std::vector<HiddenPeople> keepers;
        for (const Ref<HiddenPerson>& keeper : FindAll<HiddenPerson>()) keepers.push_back(keeper->myCharacter);
        DigUp(ground);

        int sold = 0;
        for (const Ref<FossilPiece>& piece : FindAll<FossilPiece>())
            sold += ground.contains(CellOf(piece->Position())) ? piece->scoreValue : 0;
        for (const Ref<SchematicDoor>& door : FindAll<SchematicDoor>()) {
            for (const Ref<SchematicDoorTemplate>& outline : door->templates) sold -= outline->desiredPiece->scoreValue;
        }
        for (const Ref<TreasurePickup>& coins : FindAll<TreasurePickup>())
            sold += ground.contains(CellOf(coins->Position())) ? coins->monetaryValue : 0;
        for (const Ref<RewardBox>& box : FindAll<RewardBox>()) {
            for (const Ref<SceneObject>& reward : box->rewardPrefabs) sold += treasure(reward);
        }
        takes.push_back(sold / 2);
        held += takes.back();
        std::cout << fmt::format("{:>12} takes {:>5}, holds {:>6}\n", level, takes.back(), held);

        const auto recent = takes.end() - std::min<std::ptrdiff_t>(3, std::ssize(takes));
        const float levelsTake = static_cast<float>(std::accumulate(recent, takes.end(), 0)) / (takes.end() - recent);
        for (const HiddenPeople keeper : keepers) {
            const int price = prices.at(keeper);
            EXPECT_LE(price, held) << level;
            EXPECT_GE(price, levelsTake / 2) << level;
            EXPECT_LE(price, levelsTake * 2.5f) << level;
            held -= price;
        }
    }
}

/// Where the campaign stands a rotten support, breaking it brings down the open cells round it, and the door's outlines
/// and the way from the elevator to them stay clear or can be dug out again.
TEST_F(CampaignTest, EachRottenSupportBringsItsCellsDownWhenItBreaks) {
    Launch();
    for (const char* level : {"05DigSite", "26Lava"}) {
        SCOPED_TRACE(level);
        EnterLevel(level);
        const Ref<LevelGrid> grid = LevelGrid::Instance();
        const Vec3 elevator = Loader::Instance()->GetElevator()->Position();
        const size_t reachable = SolidGroundRound(elevator).size();
        const auto falling = [] { return std::ranges::any_of(FindAll<CaveInZone>(), &CaveInZone::isCavingInRightNow); };
        for (const Ref<TrapSupport>& trap : FindAll<TrapSupport>()) {
            std::vector<std::pair<int, int>> open;
            for (const Vec2& cell : trap->protectedTiles) {
                const auto [x, y] = std::pair{RoundToInt(cell.x), RoundToInt(cell.y)};
                if (grid->GetTileNameAt(x, y) == TileName::Ground) open.push_back({x, y});
            }
            ASSERT_FALSE(open.empty());
            trap->OnBreak();
            ASSERT_TRUE(RunUntil(falling, 3));
            ASSERT_TRUE(RunUntil([&] { return !falling(); }, 20));
            int fallen = 0;
            for (const auto& [x, y] : open) fallen += grid->IsDirt(x, y);
            EXPECT_EQ(fallen, std::ssize(open)) << trap->Position().x << " " << trap->Position().z;
        }
        for (const Ref<SchematicDoorTemplate>& outline : FindAll<SchematicDoorTemplate>()) {
            const auto [x, y] = CellOf(outline->Position());
            EXPECT_EQ(grid->GetTileNameAt(x, y), TileName::Ground) << x << " " << y;
        }
        EXPECT_EQ(SolidGroundRound(elevator).size(), reachable);
    }
}

/// A runestone of the campaign stands where the team can dig to it, breaks under the pickaxe into one find that lies on
/// open floor, and is gone for good.
TEST_F(CampaignTest, EachRunestoneCanBeDugToAndBreaksIntoAFindOnce) {
    Launch();
    for (const char* level : {"09DigSite", "16Mushroom"}) {
        SCOPED_TRACE(level);
        EnterLevel(level);
        const Cells ground = SolidGroundRound(Loader::Instance()->GetElevator()->Position());
        const std::vector<Ref<Runestone>> stones = FindAll<Runestone>();
        ASSERT_FALSE(stones.empty());
        for (const Ref<Runestone>& stone : stones) {
            const Vec3 at = stone->Position();
            EXPECT_TRUE(ground.contains(CellOf(at))) << at.x << " " << at.z;
            std::vector<Ref<SceneObject>> before = Scenes().Roots();
            for (int blow = 0; blow < 10 && stone; ++blow) {
                stone->OnDig(1);
                RunFrames(2);
            }
            ASSERT_FALSE(stone);
            RunSeconds(1);
            int finds = 0;
            for (const Ref<SceneObject>& root : Scenes().Roots()) {
                if (Contains(before, root) || Distance(root->Position(), at) > 1.5f) continue;
                if (root->Get<TreasurePickup>() || root->Get<SaveWithLevel>()) {
                    ++finds;
                    EXPECT_TRUE(LevelGrid::Instance()->IsPositionWalkable(WithY(root->Position(), 0))) << root->name;
                }
            }
            EXPECT_EQ(finds, 1);
        }
        EnterLevel(level);
        EXPECT_TRUE(FindAll<Runestone>().empty());
    }
}

}  // namespace
}  // namespace Tarnwick
