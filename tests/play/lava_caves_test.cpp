// One digger alone opens each door of the lava caves with nothing but the stick and the buttons.

#include "game/fossils/fossil_piece.h"
#include "game/fossils/schematic_door.h"
#include "game/fossils/schematic_door_template.h"
#include "game/items/dynamic_explosion.h"
#include "game/players/player_behaviour.h"
#include "game/progression/cheevo_manager.h"
#include "support/explorer.h"

namespace Tarnwick {
namespace {

class LavaCaves : public GameTest {
protected:
    /// The nearest loose piece of that name, dug for in the level's field if need be.
    Ref<FossilPiece> Unearth(const std::string& name, Vec3 field) {
        for (int tiles = 0; tiles < 300; ++tiles) {
            std::vector<Ref<FossilPiece>> loose = FindAll<FossilPiece>();
            std::erase_if(loose, [&](Ref<FossilPiece> piece) {
                return piece->Name() != name || piece->OnSlab() || piece->SocketCheck();
            });
            std::ranges::stable_sort(
                loose, {}, [](Ref<FossilPiece> piece) { return Distance(piece->Position(), Player()->Position()); });
            for (const Ref<FossilPiece>& piece : loose) {
                if (explorer.Approach(piece->Position())) return piece;
            }
            const std::optional<Int2> dirt = explorer.DirtNear(field);
            if (!dirt || !explorer.DigOut(*dirt)) break;
        }
        return {};
    }

    /// Digs, brushes and lays every piece that the door wants, within a quarter of an hour.
    void OpenTheDoor(Vec3 field) {
        const float start = Time().Now();
        const Ref<SchematicDoor> door = FindFirst<SchematicDoor>();
        ASSERT_TRUE(door);
        for (const Ref<SchematicDoorTemplate>& outline : door->templates) {
            const std::string name = outline->desiredPiece->Name();
            const Ref<FossilPiece> piece = Unearth(name, field);
            ASSERT_TRUE(piece) << "found no " << name;
            ASSERT_TRUE(explorer.BrushClean(piece)) << name;
            ASSERT_TRUE(explorer.Haul(piece, outline->Position(), outline->Object().Euler().y)) << name;
            ASSERT_TRUE(RunUntil([&] { return door->opened || outline->IsTemplateComplete(); }, 3)) << name;
        }
        EXPECT_TRUE(RunUntil([&] { return door->opened; }, 5));
        EXPECT_LT(Time().Now() - start, 15 * 60);
    }

    Explorer explorer{*this};
};

TEST_F(LavaCaves, TheShoresAreDugAcrossTheBridge) {
    Launch();
    EnterLevel("20Lava");
    // Stepping out of the elevator, the collector talks first.
    Object("Greeting")->SetActive(false);
    OpenTheDoor({24, 0, 33});
}

TEST_F(LavaCaves, TheCrossingIsDugBetweenTheLavamanders) {
    Launch();
    EnterLevel("21Lava");
    OpenTheDoor({24, 0, 24});
}

TEST_F(LavaCaves, TheChainOfBarrelsOpensTheWayToTheDoor) {
    Launch();
    EnterLevel("22Lava");
    // The three in the slot through the dyke, from the camp's side.
    std::vector<Ref<DynamicExplosion>> chain = FindAll<DynamicExplosion>();
    std::erase_if(chain,
                  [](const Ref<DynamicExplosion>& barrel) { return std::abs(barrel->Position().x - 23) > 0.5f; });
    std::ranges::sort(chain, {}, [](const Ref<DynamicExplosion>& barrel) { return barrel->Position().z; });
    ASSERT_EQ(chain.size(), 3);
    ASSERT_TRUE(explorer.GoTo(chain.front()->Position() - Vec3(0, 0, 1.2f)));
    Face({0, 1});
    Tap("Action");
    ASSERT_TRUE(explorer.GoTo(chain.front()->Position() - Vec3(0, 0, 6)));
    ASSERT_TRUE(RunUntil([&] { return !chain[0] && !chain[1] && !chain[2]; }, 15));
    OpenTheDoor({27, 0, 19});
}

TEST_F(LavaCaves, TheSolidRockGivesWayToOneDiggerAlone) {
    Launch();
    EnterLevel("24Lava");
    OpenTheDoor({23, 0, 24});
}

TEST_F(LavaCaves, ThreePondsGiveThreePowerupsAtOnce) {
    Launch();
    EnterLevel("25Lava");
    // Speed by the camp, digging behind the band of hard earth in the north-west, strength over the bridge.
    ASSERT_TRUE(explorer.GoTo({8.5f, 0, 17.5f}));
    ASSERT_TRUE(explorer.DigOut({8, 31}));
    ASSERT_TRUE(explorer.GoTo({8.5f, 0, 35.5f}));
    ASSERT_TRUE(explorer.GoTo({39.5f, 0, 21.5f}));
    EXPECT_TRUE(CheevoManager::Instance()->Achieved("POWERUPS"));
    OpenTheDoor({21, 0, 25});
}

}  // namespace
}  // namespace Tarnwick
