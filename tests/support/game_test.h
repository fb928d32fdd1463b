#pragma once

#include "game/core/global_save.h"
#include "game/core/loader.h"
#include "support/world_test.h"

namespace Tarnwick {

/// The checkout, for the files that tests keep beside their code.
std::filesystem::path ProjectFolder();

/// The real managers, and small levels that the real loader loads.
class GameTest : public WorldTest {
public:
    /// The cell of the bottom left character of a test level's map.
    static inline const Vec3 kOrigin{20, 0, 20};

    /// Brings up the managers in a title scene that has nothing else. Saves of an earlier launch are read.
    void Launch();
    /// Quits as the pause screen does, and launches again.
    void Relaunch();

    /// Bakes the text of a `.level` file for this test alone.
    void DefineLevel(const std::string& name, const std::string& text);
    /// Lets that many players join unless they have, loads the level, and runs until they can act.
    void EnterLevel(const std::string& name, int players = 1);
    /// All of the above for a dig site of these rows, north first. `more` is further text of its `.level` file.
    void Play(const std::vector<std::string>& rows, const std::string& more = "", int players = 1);

    /// By the order of joining.
    static Ref<PlayerBehaviour> Player(int index = 0);
    /// The middle of a cell of the test level's map, counted from its bottom left.
    static Vec3 Cell(float column, float row) { return kOrigin + Vec3(column, 0, row); }

    /// Steers a player straight to the point with the stick; false if it doesn't get there.
    [[nodiscard]] bool WalkTo(Vec3 point, int player = 0, float tolerance = 0.15f);
    /// Turns a player with a brief push of the stick.
    void Face(Vec2 direction, int player = 0);

protected:
    static constexpr const char* kTestLevel = "TestDigSite";
};

}  // namespace Tarnwick
