/*
 * Plays a cutscene with doubles for two players and an extra while just one digger is in the game,
 * then checks where that digger ends up and that joining is barred only while the scene runs.
 */
#include "game/core/cutscene_player.h"

#include "engine/animation/cutscene.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

using CutscenePlayerTest = GameTest;

TEST_F(CutscenePlayerTest, APlayerEndsWhereItsDoubleDidAndADoubleWithoutAPlayerMovesNobody) {
    Play({".....", "1....", "....."});
    DefineTemplate("Walk", R"(/Player1 {}  /Player2 {}  /Extra {}
        CutscenePlayer { cutscene: .  setPlayerPositionsOnComplete: true }
        Cutscene { groups: [{ name: Player1 } { name: Player2 } { name: Extra }]
            clip { /Player1 { position.x: [[0 0] [0.5 3] [1 3]] }  /Extra { position.x: [[0 1] [1 1]] } } })");
    // The doubles move relative to this spot, so Player1's last key, x = 3, means Cell(3, 1).
    // Player2 has no player to place, which must do no harm.
    const Ref<CutscenePlayer> walk = Instantiate(Resources().Template("Walk"), {Cell(0, 1)})->Get<CutscenePlayer>();
    walk->cutscene->SetActor("Extra", Player()->playerRigPrefab);
    RunFrames(2);

    walk->PlayCutScene();
    RunSeconds(0.5f);
    EXPECT_FALSE(PlayerManager::Instance()->playerCanJoin);
    RunSeconds(1);
    EXPECT_TRUE(PlayerManager::Instance()->playerCanJoin);
    EXPECT_LT(Distance(Player()->Position(), Cell(3, 1)), 0.2f);
    // Walking back shows that the digger obeys the stick again.
    EXPECT_TRUE(WalkTo(Cell(0, 1)));
}

}  // namespace
}  // namespace Tarnwick
