#pragma once

#include "game/core/loader.h"

namespace Tarnwick {

class ElevatorPlatform;
class Gate;

/// The lift that takes the players and their cargo from one level to the next.
class Elevator : public Component {
public:
    Ref<ElevatorPlatform> elevatorPlatform;
    Ref<SceneObject> elevatorPlatformObject;  ///< Riders and cargo are its children during a save and a move.
    Ref<SceneObject> blockingPlatform;
    Ref<Gate> elevatorGate;
    bool inMotion = false;
    bool doorOpen = false;

    static void Describe(Description<Elevator>& self);

    void SetBlockingPlatformUnlock();
    /// For when the level's goal has been reached.
    void UnlockBlockingPlatform();

    /// One held frame of closing.
    void CallCloseDoor();
    void CallOpenCloseDoor(bool open, bool instant);
    /// Lets the door open again.
    void OnPlayerStopUsingDoor();
    bool IsDoorBlocked() const;
    bool CheckDoorBlocked() const;

    std::vector<Ref<SceneObject>> ObjectsOnBoard() const;
    void SaveElevatorObjects();
    void LoadElevatorObjects();
    void ClearElevator();

    Vec3 GetRespawnPosition() const;
    /// Moves the spawn points to where the players stood when they left.
    void SetSpawnPositions();
    /// The arrival.
    void LevelLoad(Loader::ElevatorDirection eleDir, std::vector<Ref<PlayerBehaviour>> players);
    void MapLoad();
};

}  // namespace Tarnwick
