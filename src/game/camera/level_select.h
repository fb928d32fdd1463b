#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_path.h"
#include "engine/render/texture.h"
#include "game/core/prelude.h"

namespace Engine {
class CutoutAnimation;
class TextLabel;
class MeshRenderer;
class Picture;
class Slider;
}  // namespace Engine

namespace Tarnwick {

class GenerateProxyMap;
class ProxyMapLevel;
class TextBank;

/// The map's camera rig and its one control: a slider that chooses where the elevator goes next.
class LevelSelect : public Component {
public:
    /// How far above a miniature's floor the elevator stops.
    static constexpr float kElevatorHeight = 0.25f;
    /// The width over the height of the window that the map is laid out for.
    static constexpr float kLaidOutAspect = 16.0f / 9;

    Curve cameraMovementCurve;
    Ref<SceneObject> mainCameraObj;
    float cameraMoveSpeed = 3;
    float elevatorMoveSpeed = 3;
    float cameraTransitionDuration = 2;  ///< Of the opening and the closing zoom.
    float closeCameraZ = -130;
    Ref<GenerateProxyMap> generateProxyMap;
    Asset<TextBank> mapTextbank;  ///< The worlds' titles.
    SoundPath audioMapSubmit;
    SoundPath audioMapSubmitLocked;
    SoundPath audioMapSwitchDown;
    SoundPath audioMapSwitchUp;
    float unlockCooldown = 1;
    float unlockShrinkTime = 1;
    float unlockFadeTime = 1;
    float unlockGrowTime = 0.5f;
    Ref<Slider> levelSlider;
    Ref<SceneObject> upArrow;
    Ref<SceneObject> downArrow;
    Ref<TextLabel> labelLevelNumber;
    Ref<TextLabel> labelWorldTitle;
    Ref<Picture> worldSketch;                   ///< On the card beside the title, a sketch of the world,
    std::vector<Asset<Texture>> worldSketches;  ///< one for each, in their order.
    AnimatorRef leftUiAnimator;
    float textUpdateDelay = 0.2f;
    float dingUpdateDelay = 0.5f;
    Ref<CutoutAnimation> skeletonGraphic;  ///< The star of a level whose notes have all been found.
    float bgColorTweenSpeed = 2;
    Ref<MeshRenderer> backgroundRenderer;

    std::vector<Ref<SceneObject>> levelMeshes;  ///< Each is named for its scene.
    Ref<SceneObject> elevator;
    int selectedLevelIndex = 0;

    static void Describe(Description<LevelSelect>& self);

    void TakeLevelObjects(std::vector<Ref<ProxyMapLevel>> levels) { proxyMapLevels = std::move(levels); }
    void OnLevelSliderChanged(float newSliderValue) { SetSelectedLevel(TruncateToInt(newSliderValue)); }
    void OnLevelSubmit();
    void SelectionTweenComplete();

private:
    void OnStart() override { Run(Open()); }
    void OnFrame() override;

    static float Narrowness();
    Sequence Open();
    Sequence GoToLevel();
    /// Moves the camera through a part of a zoom.
    Sequence Zoom(Vec3 from, Vec3 to, float begin, float end);
    void SetupInput();
    void SetInput(bool isActive);
    /// The saved progress, bounded by the levels that there are.
    int DeepestUnlocked() const;

    void SetSelectedLevel(int levelIndex);
    void SetCurrentLevelVisuals();
    Sequence RefreshText(bool rightNow);
    Sequence ShowStar();
    void AnimateCamera();
    void UpdateArrows();
    void UpdateBackgroundMesh();
    void UpdateArriveAudio();

    Sequence ShowLevelUnlock();
    Sequence OpenPadlock(Ref<ProxyMapLevel> level, Ref<Animator> lockAnimator);
    Sequence Grow(Ref<SceneObject> object, Vec3 scale);

    std::vector<Ref<ProxyMapLevel>> proxyMapLevels;
    Ref<ProxyMapLevel> lastSelectedLevel;
    int previousSelectedIndex = 0;
    int dir = 0;  ///< Of the last change of choice: 1 down, -1 up.
    Vec3 targetCameraPosition;
    bool initialized = false;  ///< Between the two zooms.
    bool allowElevatorMovement = true;
    std::optional<float> nextArriveSound;
    Color targetBackgroundColor = kBlack;
    Color currentBackgroundColor = kBlack;
};

}  // namespace Tarnwick
