#pragma once

#include "engine/physics/rigidbody.h"
#include "game/players/player_animation.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "support/game_test.h"

namespace Tarnwick {

/// A lane that runs east, and a note of what its first player does.
class DiggerTest : public GameTest {
protected:
    static inline const Vec2 kEast{1, 0};

    /// The players stand in its first column, the first of them on the row `lane` and facing along it.
    void PlayLane(const std::string& lane, int players = 1) {
        const std::string wall(lane.size() + 2, '#');
        const std::string beside = "#" + std::string(lane.size(), '.') + "#";
        Play({wall, beside, beside, "#" + lane + "#", wall}, "", players);
        for (int index = 0; index < players; ++index) {
            Player(index)->Object().SetPose(Cell(1, 1 + 2 * index), AngleAxis(90, kUp));
        }
        RunSeconds(0.5f);
        Player()->OnAnimAction.Subscribe(this, [this](const std::string& action) { actions.push_back(action); });
    }

    /// The middle of the lane's cell of that index.
    static Vec3 Along(float index) { return Cell(1 + index, 1); }
    static float Progress() { return Player()->Position().x - Along(0).x; }
    static Ref<SceneObject> Put(const std::string& name, Vec3 position) {
        return Instantiate(Resources().Template(name), {position});
    }

    void Walk(Vec2 stick, float seconds) {
        SetStick(stick);
        RunSeconds(seconds);
        SetStick({});
    }

    /// Leaves the level and comes back to it.
    void ChangeLevel() { EnterLevel(kTestLevel, std::ssize(PlayerManager::Instance()->activePlayers)); }

    testing::AssertionResult CanWalk() {
        const Vec3 before = Player()->Position();
        Walk({before.x < Along(2).x ? 1 : -1, 0}, 0.3f);
        const float way = Length(WithY(Player()->Position() - before, 0));
        return way > 0.3f ? testing::AssertionSuccess() : testing::AssertionFailure() << "moved " << way;
    }

    std::vector<std::string> TakeActions() { return std::exchange(actions, {}); }

private:
    std::vector<std::string> actions;
};

}  // namespace Tarnwick
