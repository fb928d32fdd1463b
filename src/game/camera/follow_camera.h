#pragma once

#include "game/core/singleton.h"

namespace Tarnwick {

class Elevator;
struct CameraParameters;

/// Keeps the players in the picture. Its object is the point that the rig follows.
class FollowCamera : public Singleton<FollowCamera> {
public:
    Asset<CameraParameters> cameraParameters;
    std::vector<Ref<PlayerBehaviour>> targets;
    bool following = true;

    static void Describe(Description<FollowCamera>& self);

    /// With `startFollowing` the view snaps to a target that is new.
    void AddTarget(Ref<PlayerBehaviour> target, bool startFollowing);
    void RemoveTarget(Ref<PlayerBehaviour> target);
    void AddAllPlayers();
    void RemoveAllPlayers();
    void SetFollowing(bool value);
    /// Least x, greatest x, least z, greatest z.
    void SetBounds(Vec4 newBounds);
    void EraseBounds();
    /// Snaps the view to the players.
    void ApplyFollowPosition(bool ignoreHeight);

    bool ShouldCameraMove() const;
    /// How far they are spread, from 0 to 1.
    float GetDistanceBetweenPlayers() const;
    Vec3 GetAveragePosition();
    Vec3 GetElevatorPosition();
    Vec3 ClampToBounds(Vec3 point) const;
    static Vec3 ClampNormal(Vec3 point);

private:
    void OnFrame() override;

    std::vector<Vec3> CameraPoints() const;
    void FitSpread();

    std::optional<Vec4> bounds;
    Ref<Elevator> elevator;
};

}  // namespace Tarnwick
