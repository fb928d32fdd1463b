#pragma once

#include "game/fossils/fossil_connector.h"
#include "game/fossils/fossil_initializer.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/skeleton_utility.h"
#include "game/players/player_behaviour.h"
#include "support/hauler.h"

namespace Tarnwick {

/// A room, and plain pieces whose connectors point north: "End" has that one, "Spine" also one to the south, and
/// "Pebble" is a small fossil with one.
class PieceTest : public GameTest {
protected:
    PieceTest() {
        const std::string front = "/Front { base: FossilConnector position: [0 0.15 0.5] }";
        const std::string back = "/Back { base: FossilConnector position: [0 0.15 -0.5] rotation: [0 180 0] }";
        DefineTemplate("End", "base: FossilPiece " + front);
        DefineTemplate("Spine", "base: FossilPiece " + front + back);
        DefineTemplate("Pebble", "base: SmallFossil /Front { base: FossilConnector position: [0 0.15 0.25] }");
    }

    /// Nine cells by seven inside its walls; the players start in its south-west.
    void PlayInRoom(int players = 1) {
        Play({"###########",  //
              "#.........#",  //
              "#.........#",  //
              "#.........#",  //
              "#.........#",  //
              "#.........#",  //
              "#.........#",  //
              "#.........#",  //
              "###########"},
             "", players);
        for (int index = 0; index < players; ++index) Stand(Cell(1 + index, 1), 0, index);
    }

    static void Stand(Vec3 position, float yaw = 0, int player = 0) {
        Player(player)->Object().SetPose(position, AngleAxis(yaw, kUp));
    }

    static Ref<FossilPiece> Lay(const std::string& name, Vec3 position, float yaw = 0) {
        return Instantiate(Resources().Template(name), {position, AngleAxis(yaw, kUp)})->Get<FossilPiece>();
    }

    /// Until pieces that were just laid have found their neighbours and can be broken.
    void Settle() { RunSeconds(0.6f); }

    static bool AreLinked(Ref<FossilPiece> a, Ref<FossilPiece> b) {
        return Contains(a->connectedFossils, b) && Contains(b->connectedFossils, a);
    }

    static int SkeletonCount() { return std::ssize(SkeletonUtility::Instance()->completeSkeletons); }

    Hauler hauler{*this};
};

}  // namespace Tarnwick
