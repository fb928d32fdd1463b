#pragma once

#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "support/game_test.h"

namespace Tarnwick {

/// A level with items in it, and a digger who handles them.
class ItemTest : public GameTest {
public:
    static inline const Vec2 kEast{1, 0};
    static inline const Vec2 kNorth{0, 1};

    static Ref<SceneObject> Put(const std::string& name, Vec3 place) {
        return Instantiate(Resources().Template(name), {place});
    }
    static TileName KindAt(float column, float row) {
        return LevelGrid::Instance()->GetTileAt(Cell(column, row))->Kind();
    }
    static int CountHeard(const std::string& name) {
        return static_cast<int>(std::ranges::count(TakeSounds(), "event:/SFX/" + name));
    }

    /// Walks straight up to the thing.
    void Approach(Ref<SceneObject> thing) {
        const Vec3 way = Normalized(WithY(thing->Position() - Player()->Position(), 0));
        ASSERT_TRUE(WalkTo(thing->Position() - way * 0.9f));
    }
    /// Leaves "Grab" held.
    void Lift(Ref<SceneObject> thing) {
        Approach(thing);
        Press("Grab");
        RunSeconds(0.3f);
        ASSERT_TRUE(Player()->carryObject);
    }
    /// Lets go with the load about over the point.
    void CarryTo(Vec3 point) {
        const Vec3 way = Normalized(WithY(point - Player()->Position(), 0));
        ASSERT_TRUE(WalkTo(point - way * 0.8f));
        Release("Grab");
        RunFrames(2);
    }
    void CountUses() {
        PlayerManager::Instance()->OnUseItem.Subscribe(this, [this](ItemType item) { uses.push_back(item); });
    }

    std::vector<ItemType> uses;
};

}  // namespace Tarnwick
