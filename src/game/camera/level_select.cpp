/*
 * Runs the map screen from an opening zoom, through a choice of level, to a closing zoom that
 * overlaps the load. Open waits for the miniatures, picks the saved level and sets `initialized`,
 * which lets OnFrame move the rig and OnLevelSubmit accept a choice. SetSelectedLevel moves
 * nothing itself: it stores targets for colour, camera and arrival sound, and OnFrame works
 * towards them. The same index serves levelMeshes and proxyMapLevels, so both must be filled in
 * the same order.
 */
#include "game/camera/level_select.h"

#include "engine/animation/cutout_animation.h"
#include "engine/audio/sound.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_label.h"
#include "game/camera/generate_proxy_map.h"
#include "game/camera/proxy_map_level.h"
#include "game/core/level_set.h"
#include "game/core/loader.h"
#include "game/core/text_bank.h"
#include "game/players/player_manager.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/master_event_system.h"

namespace Tarnwick {
namespace {

/// The share of the closing zoom after which the load begins.
constexpr float kLoadAfter = 0.5f;

}  // namespace

void LevelSelect::Describe(Description<LevelSelect>& self) {
    self.Field("cameraMovementCurve", &LevelSelect::cameraMovementCurve);
    self.Field("mainCameraObj", &LevelSelect::mainCameraObj);
    self.Field("cameraMoveSpeed", &LevelSelect::cameraMoveSpeed);
    self.Field("elevatorMoveSpeed", &LevelSelect::elevatorMoveSpeed);
    self.Field("cameraTransitionDuration", &LevelSelect::cameraTransitionDuration);
    self.Field("closeCameraZ", &LevelSelect::closeCameraZ);
    self.Field("generateProxyMap", &LevelSelect::generateProxyMap);
    self.Field("mapTextbank", &LevelSelect::mapTextbank);
    self.Field("audioMapSubmit", &LevelSelect::audioMapSubmit);
    self.Field("audioMapSubmitLocked", &LevelSelect::audioMapSubmitLocked);
    self.Field("audioMapSwitchDown", &LevelSelect::audioMapSwitchDown);
    self.Field("audioMapSwitchUp", &LevelSelect::audioMapSwitchUp);
    self.Field("unlockCooldown", &LevelSelect::unlockCooldown);
    self.Field("unlockShrinkTime", &LevelSelect::unlockShrinkTime);
    self.Field("unlockFadeTime", &LevelSelect::unlockFadeTime);
    self.Field("unlockGrowTime", &LevelSelect::unlockGrowTime);
    self.Field("levelSlider", &LevelSelect::levelSlider);
    self.Field("upArrow", &LevelSelect::upArrow);
    self.Field("downArrow", &LevelSelect::downArrow);
    self.Field("labelLevelNumber", &LevelSelect::labelLevelNumber);
    self.Field("labelWorldTitle", &LevelSelect::labelWorldTitle);
    self.Field("worldSketch", &LevelSelect::worldSketch);
    self.Field("worldSketches", &LevelSelect::worldSketches);
    self.Field("leftUiAnimator", &LevelSelect::leftUiAnimator);
    self.Field("textUpdateDelay", &LevelSelect::textUpdateDelay);
    self.Field("dingUpdateDelay", &LevelSelect::dingUpdateDelay);
    self.Field("skeletonGraphic", &LevelSelect::skeletonGraphic);
    self.Field("bgColorTweenSpeed", &LevelSelect::bgColorTweenSpeed);
    self.Field("backgroundRenderer", &LevelSelect::backgroundRenderer);
    self.Operation("OnLevelSliderChanged", &LevelSelect::OnLevelSliderChanged);
    self.Operation("OnLevelSubmit", &LevelSelect::OnLevelSubmit);
    self.Operation("SelectionTweenComplete", &LevelSelect::SelectionTweenComplete);
}

Sequence LevelSelect::Open() {
    SetInput(false);
    if (const auto interface = GameUIManager::Instance()) interface->coinCounterParent->SetActive(false);
    PlayerManager::Instance()->SetPlayersActive(false);
    const Vec3 close(Vec2(mainCameraObj->LocalPosition()), closeCameraZ);
    mainCameraObj->SetLocalPosition(close);
    while (levelMeshes.empty()) co_await NextFrame();

    // The load screen goes only now that miniatures exist, and DeepestUnlocked below needs them
    // too.
    Loader::Instance()->SetLoadScreen(false);
    // This also sets targetCameraPosition and lastSelectedLevel, which the next lines read. A
    // saved level of 7 with progress 5 opens on 5.
    SetSelectedLevel(std::min(LiveSave().previousLevelIndex, DeepestUnlocked()));
    const Vec3 start = levelMeshes[selectedLevelIndex]->Position();
    // The rig jumps straight to its place, because AnimateCamera does not run until `initialized`
    // is set.
    Object().SetPosition(Vec3(Vec2(targetCameraPosition), start.z));
    elevator->SetPosition({0, start.y, 0});
    co_await Zoom(close, {Vec2(close), lastSelectedLevel->GetPositionForCamera().z * Narrowness()}, 0, 1);

    SetupInput();
    if (LiveSave().showLevelUnlock) Run(ShowLevelUnlock());
    initialized = true;
}

// `from` and `to` are the ends of the whole zoom, whichever part is played. Time shrinks with the
// part, so two calls join at one pace: with a duration of 2, the part from 0 to 0.5 takes 1
// second.
Sequence LevelSelect::Zoom(Vec3 from, Vec3 to, float begin, float end) {
    const auto move = [=, this](float fraction) {
        mainCameraObj->SetLocalPosition(
            LerpUnclamped(from, to, cameraMovementCurve.Evaluate(Lerp(begin, end, fraction))));
    };
    co_await Tween(cameraTransitionDuration * (end - begin), move);
}

// A window narrower than the widescreen that the map is laid out for sees it from further away, so that the
// miniatures still fit beside the panel.
float LevelSelect::Narrowness() {
    // A 1600 by 1200 window gives 16/9 * 1200/1600, about 1.33, so a camera at -60 moves back to
    // -80. Wider windows stay at 1, as does one without a size, which would otherwise divide by
    // zero.
    const Int2 screen = Graphics().WindowSize();
    return screen.x > 0 && screen.y > 0 ? std::max(1.0f, kLaidOutAspect * screen.y / screen.x) : 1;
}

int LevelSelect::DeepestUnlocked() const {
    // Progress may run past the last miniature: 12 with ten of them gives 9. The list must not be
    // empty, or the upper bound would be -1.
    return Clamp<int>(LiveSave().levelProgress, 0, levelMeshes.size() - 1);
}

void LevelSelect::SetupInput() {
    // Copied before the slider is touched, since OnLevelSliderChanged writes selectedLevelIndex
    // and a report from SetMaxValue could replace the choice.
    const int chosen = selectedLevelIndex;
    levelSlider->SetMaxValue(DeepestUnlocked());
    levelSlider->SetValue(chosen);
    SetInput(true);
}

void LevelSelect::SetInput(bool isActive) {
    levelSlider->Object().SetActive(isActive);
    // The slider is switched on before it takes the focus. Without an event system only its
    // visibility changes.
    if (const auto selection = MasterEventSystem::Instance()) {
        isActive ? selection->SetSelected(&levelSlider->Object()) : selection->ClearSelected();
    }
}

void LevelSelect::SetSelectedLevel(int levelIndex) {
    if (levelMeshes.empty()) return;
    selectedLevelIndex = Clamp<int>(levelIndex, 0, levelMeshes.size() - 1);
    // Compared with the last index handled here, not with selectedLevelIndex, so a level that
    // ShowLevelUnlock has already written there still counts as a change. Choosing the same level
    // again skips sound and trigger but refreshes the rest.
    if (selectedLevelIndex != previousSelectedIndex) {
        dir = selectedLevelIndex > previousSelectedIndex ? 1 : -1;
        Sound().PlayOneShot(dir > 0 ? audioMapSwitchDown : audioMapSwitchUp, Position());
        leftUiAnimator.SetTrigger(dir > 0 ? "Down" : "Up");
    }
    previousSelectedIndex = selectedLevelIndex;
    // Must come before the two targets, which are read from the lastSelectedLevel that it sets.
    SetCurrentLevelVisuals();
    targetBackgroundColor = lastSelectedLevel->backgroundColor;
    targetCameraPosition = lastSelectedLevel->GetPositionForCamera();
    Run(RefreshText(false));
}

void LevelSelect::SetCurrentLevelVisuals() {
    if (lastSelectedLevel) lastSelectedLevel->Deselect();
    lastSelectedLevel = proxyMapLevels[selectedLevelIndex];
    lastSelectedLevel->Select();
}

Sequence LevelSelect::RefreshText(bool rightNow) {
    // Each new choice puts the sound off again: choices at 10.0 and 10.3 with a delay of 0.5 give
    // one sound, after 10.8.
    if (!rightNow) nextArriveSound = Time().Now() + dingUpdateDelay;
    const Wait delay = rightNow ? FrameEnd() : Seconds(textUpdateDelay);
    co_await delay;

    // Read after the wait, so when quick choices leave several refreshes running, each writes the
    // latest level. The world's number indexes both the titles and the sketches, so their order
    // must match the enum; a world without a sketch keeps the previous picture.
    const World world = Loader::Instance()->levelSet->GetWorldTypeOfLevel(selectedLevelIndex);
    labelWorldTitle->SetEnabled(true);
    labelWorldTitle->SetText(mapTextbank->GetBankTextByIndex(static_cast<int>(world)));
    if (const auto sketch = static_cast<size_t>(world); worldSketch && sketch < worldSketches.size()) {
        worldSketch->texture = worldSketches[sketch];
    }
    // A level above the deepest one unlocked has been finished: its way on is open.
    const bool done = selectedLevelIndex < LiveSave().levelProgress;
    // With progress 3, index 2 reads as done and index 3 shows its number alone.
    labelLevelNumber->SetText(world == World::Lab ? ""
                              : done              ? fmt::format("Level {} \u00b7 done", selectedLevelIndex)
                                                  : fmt::format("Level {}", selectedLevelIndex));
}

void LevelSelect::SelectionTweenComplete() {
    skeletonGraphic->ClearTracks();
    skeletonGraphic->Object().SetActive(false);
    if (lastSelectedLevel && lastSelectedLevel->secretsUncovered) Run(ShowStar());
}

Sequence LevelSelect::ShowStar() {
    // Leaves the graphic off for a frame after SelectionTweenComplete hid it, before the new star
    // starts.
    co_await NextFrame();
    skeletonGraphic->Object().SetActive(true);
    skeletonGraphic->QueueAnimation(0, "Star_Appear", false);
    skeletonGraphic->QueueAnimation(0, "Idle", true);
}

void LevelSelect::OnFrame() {
    if (initialized) {
        AnimateCamera();
        UpdateArrows();
    }
    // Outside the test, because Open sets the colour and the arrival sound before its zoom ends.
    UpdateBackgroundMesh();
    UpdateArriveAudio();
}

void LevelSelect::AnimateCamera() {
    const auto ease = [this](SceneObject& object, Vec2 target, float speed) {
        const Vec3 from = object.Position();
        // Each frame covers a share of the distance left, so the motion slows as it nears the
        // target. At 60 frames a second and speed 3 the curve is read at 0.05, so its first
        // stretch sets the pace.
        object.SetPosition(
            LerpUnclamped(from, Vec3(target, from.z), cameraMovementCurve.Evaluate(Time().Delta() * speed)));
    };
    ease(Object(), Vec2(targetCameraPosition), cameraMoveSpeed);
    if (allowElevatorMovement && lastSelectedLevel)
        ease(*elevator, {0, lastSelectedLevel->Position().y + kElevatorHeight}, elevatorMoveSpeed);
}

// The way down shows while a miniature hangs below, even a locked one: there is more to reach.
void LevelSelect::UpdateArrows() {
    upArrow->SetActive(selectedLevelIndex > 0);
    // With progress 3 and five miniatures, the arrow still shows on level 3 although the slider
    // ends there.
    downArrow->SetActive(selectedLevelIndex <= LiveSave().levelProgress &&
                         selectedLevelIndex + 1 < std::ssize(levelMeshes));
}

void LevelSelect::UpdateBackgroundMesh() {
    currentBackgroundColor =
        Lerp(currentBackgroundColor, targetBackgroundColor, Time().RealDelta() * bgColorTweenSpeed);
    backgroundRenderer->overrides.SetColor("_EmissionColor", currentBackgroundColor);
}

void LevelSelect::UpdateArriveAudio() {
    if (!nextArriveSound || Time().Now() <= *nextArriveSound) return;
    // Cleared first, so the sound plays once. While `dir` is 0, as when the map opens on level 0,
    // it is dropped silently.
    nextArriveSound.reset();
    if (dir != 0) Sound().PlayOneShot(dir > 0 ? "event:/UI/Map_ArriveDown" : "event:/UI/Map_ArriveUp");
}

void LevelSelect::OnLevelSubmit() {
    if (!initialized || selectedLevelIndex > DeepestUnlocked()) return;
    using enum Loader::ElevatorDirection;
    // Stores the new level and yields the old one in one step, as the direction needs both: from 2
    // to 4 is down, and the same level again gives none.
    const int cameFrom = std::exchange(LiveSave().previousLevelIndex, selectedLevelIndex);
    Loader::Instance()->elevatorDir = selectedLevelIndex > cameFrom ? down : selectedLevelIndex < cameFrom ? up : none;
    Loader::Instance()->SetNextLevel(levelMeshes[selectedLevelIndex]->name);
    Sound().PlayOneShot(audioMapSubmit, Position());
    Run(GoToLevel());
}

Sequence LevelSelect::GoToLevel() {
    SetInput(false);
    // Stops AnimateCamera from pulling the rig during the zoom, and a second submit from starting
    // another load.
    initialized = false;
    const Vec3 start = mainCameraObj->LocalPosition();
    const Vec3 close(0, start.y, closeCameraZ);
    co_await Zoom(start, close, 0, kLoadAfter);
    Loader::Instance()->FadeVolume(false);
    Loader::Instance()->DoLoadSceneByName();
    // The same ends as the first call, so the camera carries on from where the load began.
    co_await Zoom(start, close, kLoadAfter, 1);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::LevelSelect>;
