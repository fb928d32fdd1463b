#pragma once

#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/ref.h"

namespace Tarnwick {
class CaveInZone;
class FossilPiece;
class PlayerBehaviour;
}  // namespace Tarnwick

namespace Bench {

using namespace Engine;

/// Everything going on at once in the great hall of a dig site: four diggers who dig and drag, a hundred loose pieces,
/// three cave-ins, twenty crawlers and eight lamps. The diggers act through their input players alone; the rest is
/// placed with the game's templates, spawner and grid.
class BusyScene : public Referent {
public:
    /// The level it is staged in, which has room for it all.
    static constexpr const char* kLevel = "08DigSite";
    static constexpr int kPlayers = 4;
    /// From staging to the moment that the scene is in full swing.
    static constexpr float kWarmUp = 12;

    /// In the level that the world has entered with `kPlayers` players. False, with the reason in the log, if the level
    /// is not as expected.
    bool Stage();
    /// Moves the diggers and brings the roofs down on time; before each frame.
    void Steer();
    /// What has gone on, in a line.
    std::string Tally() const;

private:
    enum class Task { Dig, Fetch, Drag };

    struct Digger {
        Ref<Tarnwick::PlayerBehaviour> player;
        Vec2 wall;  ///< The way to the earth that it digs.
        Task task = Task::Dig;
        int taskFrames = 0;
        Ref<Tarnwick::FossilPiece> piece;
    };

    void Steer(Digger& digger);
    void Begin(Digger& digger, Task task);
    Ref<Tarnwick::FossilPiece> NearestFreePiece(Vec3 from) const;
    void PlacePieces(const std::vector<Vec2>& free);
    void PlaceLamps(std::vector<Vec2>& free);

    std::vector<Digger> diggers;
    std::vector<Ref<Tarnwick::FossilPiece>> pieces;
    std::vector<Ref<Tarnwick::CaveInZone>> zones;
    int frame = 0;
    int tilesDug = 0;
    int tilesFallen = 0;
    int drags = 0;
};

}  // namespace Bench
