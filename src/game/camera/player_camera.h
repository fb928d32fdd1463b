#pragma once

#include "game/camera/cam_shake_params.h"
#include "game/core/singleton.h"

namespace Engine {
class Camera;
class DecalProjector;
class PostProfile;
}  // namespace Engine

namespace Tarnwick {

struct CameraParameters;
class FocusSource;

/// The rig of the one camera that shows all players: a look point, a pitch and an arm, with a shake on top. It follows
/// the players unless a scripted shot has taken it over.
class PlayerCamera : public Singleton<PlayerCamera> {
public:
    enum class CameraState { Manual, FollowCamera };

    Asset<CameraParameters> cameraParameters;
    Ref<Camera> thisCamera;
    Ref<SceneObject> pivotTransform;  ///< Its position is the look point, its rotation the pitch.
    Ref<SceneObject> shakeGroup;
    Ref<SceneObject> followCamera;
    CamShakeParams loopShakeParams;

    float followDistance = 0;
    float followAngle = 0;
    bool useFocusRegions = true;
    std::vector<Ref<FocusSource>> focusRegions;
    bool allowCameraShake = true;
    float baseShake = 0;  ///< A rumble impulse, which decays.

    static void Describe(Description<PlayerCamera>& self);

    CameraState GetCameraState() const { return cameraState; }
    void ChangeCameraState(CameraState state) { cameraState = state; }

    // Placing. An operation that takes a speed makes one frame's step.

    void SetPosition(Vec3 worldPos);
    void SetFollowPosition(Vec3 worldPos);
    Vec3 GetFollowPosition() const;
    void LerpPosition(Vec3 target, float speed);
    void LerpPosition(Vec3 from, Vec3 target, float amount);
    void SetDistance(float distance, bool immediately);
    void LerpDistance(float distance, float speed);
    float GetDistance() const;
    void SetRotationAngle(float rotationAngle, bool immediately);
    void LerpRotationAngle(float toAngle, float speed);
    void LerpRotationAngle(float fromAngle, float toAngle, float speed);
    float GetRotationAngle() const;

    // Following

    void UpdateDistanceAngle(bool withFocusRegions);
    void FollowUpdate();
    void ApplyFollowPosition();
    void EnterFocusRegion(Ref<FocusSource> region) { AddUnique(focusRegions, region); }
    void ExitFocusRegion(Ref<FocusSource> region) { EraseFirst(focusRegions, region); }
    bool AreSubjectsInFrame(const std::vector<Vec3>& targets) const;

    // Scripted shots. They move it only while its state is `Manual`.

    void SetCreative(Vec3 worldPos, float cameraDistance, float cameraAngle, float camMoveTime, Curve easeCurve);
    void LeaveCreative(float delay, float camMoveTime, Curve easeCurve);

    // Shaking

    void ShakeCamera(Vec3 source, CamShakeParams camShakeParams);
    void SetLoopingCameraShake(bool shaking);
    void StopCameraShake();

    // The picture

    void ConfigurePostProcess();
    void SetPostProcessBrightnessContrast();
    void SetPostProcessQualitySettings(int quality);

private:
    enum class ShakeState { NotShaking, RampingUp, Shaking, RampingDown };

    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    /// Where the rig is, or is to go.
    struct Shot {
        Vec3 lookPoint;
        float distance;
        float angle;
    };

    void LevelEnd();
    void BlendFocus();
    Shot FollowShot(bool withFocusRegions) const;
    void MoveArm(float factor);
    Sequence FlyTo(std::function<Shot()> goal, float seconds, Curve easeCurve);
    Sequence FlyBack(float delay, float seconds, Curve easeCurve);

    Sequence ShakeOnce(Vec3 source, CamShakeParams shake);
    void Shake(const CamShakeParams& shake, float amplitude);
    void AdvanceLoopingShake();
    void UpdateRumble() const;

    CameraState cameraState = CameraState::FollowCamera;
    float focusDistance = 0;
    float focusAngle = 0;
    float regionInfluence = 0;  ///< From the follow values, at 0, to the focus values.
    float targetDistance = 0;   ///< The arm's local z, so never positive.
    Quat targetRotation;
    ShakeState shakeState = ShakeState::NotShaking;
    float rampProgress = 0;           ///< Seconds.
    Asset<PostProfile> levelProfile;  ///< The camera draws with a copy, which has the player's settings in it.
    std::vector<Ref<DecalProjector>> decalProjectors;
};

}  // namespace Tarnwick
