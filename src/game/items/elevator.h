#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_path.h"
#include "game/core/loader.h"

namespace Engine {
class BoxCollider;
}

namespace Tarnwick {

class ElevatorPlatform;
class Gate;
class SaveWithLevel;

/// The lift that takes the players and their cargo from one level to the next.
class Elevator : public Component {
public:
    Ref<ElevatorPlatform> elevatorPlatform;
    Ref<SceneObject> elevatorPlatformObject;  ///< Places are saved relative to it, and what rides is its child.
    Ref<SceneObject> blockingPlatform;        ///< The seal that shows while the level's goal is open.
    AnimatorRef animator;
    std::string downAnimation;  ///< Every arrival lasts as long as this clip.
    Ref<Gate> elevatorGate;
    std::vector<Ref<SceneObject>> sideRespawnPositions;
    Ref<BoxCollider> doorFillCheck;
    SoundPath audioElevatorClose{"event:/UI/Elevator_Close"};
    Ref<SceneObject> useSpecial;  ///< The use point.
    float cutoffStart = 5;        ///< The seal's "_CutoffAmount" when it is whole,
    float cutoffEnd = 0;          ///< and when it is gone.
    float doorCloseSpeed = 1;     ///< Door widths a second.
    Ref<SceneObject> doorEdge;
    Vec3 doorColliderBoxSize;
    LayerMask doorCollisionLayer;
    float dropItemTime = 1;                   ///< Seconds from the door's shutting to the trip.
    float levelEntrancePauseDuration = 0.5f;  ///< Seconds from the landing to the release.
    // How an elevator that frames its own arrival starts and ends the shot.
    Vec3 levelEntranceOffset{0, 0.5f, 1};  ///< From the elevator to the camera's look point.
    float levelEntranceRotation = 30;      ///< Degrees of pitch.
    float levelEntranceDistanceStart = 10;
    float levelEntranceDistanceEnd = 10;
    Curve levelEntranceDistanceCurve;  ///< From start to end over the arrival.

    bool inMotion = false;
    bool doorOpen = false;  ///< It slides open by itself.

    static void Describe(Description<Elevator>& self);

    void SetBlockingPlatformUnlock();
    /// For when the level's goal has been reached.
    void UnlockBlockingPlatform();

    // The door

    /// One held frame of closing.
    void CallCloseDoor();
    /// Shutting is always instant, and locks the door until this opens it again.
    void CallOpenCloseDoor(bool open, bool instant);
    /// Lets the door open again.
    void OnPlayerStopUsingDoor();
    /// At its moving edge.
    bool IsDoorBlocked() const;
    /// Anywhere in the doorway.
    bool CheckDoorBlocked() const;
    void MapLoad();

    // The cargo file

    std::vector<Ref<SceneObject>> ObjectsOnBoard() const;
    void SaveElevatorObjects();
    void LoadElevatorObjects();
    /// Destroys the cargo and its file.
    void ClearElevator();
    /// Sets what lies aboard down outside the gate, in rows. What a player holds stays in their hands.
    void TipOutCargo();
    /// Moves the spawn points to where the players stood when they left.
    void SetSpawnPositions();

    // The arrival

    virtual void LevelLoad(Loader::ElevatorDirection eleDir, std::vector<Ref<PlayerBehaviour>> players);
    Vec3 GetRespawnPosition() const;
    /// From the clips: 0 as it starts to move, 1 as it lands.
    void AnimationEvent(int i);

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

protected:
    /// Freezes the riders and makes them ride on the platform; `markAboard` also tells them so.
    void HoldRiders(bool markAboard = true);
    Sequence AnimatePlatformMove(std::string triggerName, bool isLab);
    virtual void PlayArrival(const std::string& triggerName, bool isLab);
    /// Each frame of the arrival's clip, with the share of it that has passed.
    virtual void FollowArrival(float fraction);
    void GroundAllPlayers() const;
    void ReleaseItemsAndPlayers();
    Sequence IEReleaseItemsAndPlayers();
    Sequence CameraLockSequence(float delay, bool ignoreHeight);

    std::vector<Ref<PlayerBehaviour>> onboardPlayers;

private:
    void SetCutoff(float amount) const;
    Sequence IEUnlockBlockingPlatform(float durationUnlockElevator);
    void Depart();
    void AbandonArrival();
    SaveTransform PoseOnPlatform(const SceneObject& object) const;
    std::optional<SaveTransform> UsablePose(std::string_view transformData) const;

    std::vector<Ref<SaveWithLevel>> loadedObjects;  ///< The cargo, until it is released.
    bool doorBlocked = false;
    bool departing = false;
};

}  // namespace Tarnwick
