/*
 * Plays the scene in which a newly reached level loses its padlock, then hands the map back to the
 * player. ShowLevelUnlock holds the slider and the elevator while OpenPadlock and Grow run in
 * turn, and the camera keeps following its target through OnFrame. A missing lock or animator
 * skips only the padlock's part.
 */
#include "engine/audio/sound.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/slider.h"
#include "game/camera/generate_proxy_map.h"
#include "game/camera/level_select.h"
#include "game/camera/proxy_map_level.h"
#include "game/core/global_save.h"

namespace Tarnwick {
namespace {

// Seconds from the trigger until the padlock starts to shrink.
constexpr float kPadlockOpeningTime = 1;

}  // namespace

Sequence LevelSelect::ShowLevelUnlock() {
    SetInput(false);
    allowElevatorMovement = false;
    co_await FrameEnd();

    const int unlocked = DeepestUnlocked();
    const Ref<ProxyMapLevel> level = proxyMapLevels[unlocked];
    const Ref<Animator> lockAnimator = level->lockSreen ? level->lockSreen->GetInChildren<Animator>() : nullptr;
    const Ref<SceneObject> nextLock =
        HasIndex(proxyMapLevels, unlocked + 1) ? proxyMapLevels[unlocked + 1]->lockSreen : nullptr;
    Sound().PlayOneShot(audioMapSubmitLocked, Position());
    if (!level->lockSreen) {
        Log::Error(*this,
                   "LevelSelect.ShowLevelUnlock: level and/or level.lockScreen is null! Aborting unlock animation.");
    } else if (!lockAnimator) {
        Log::Error(*this, "LevelSelect.ShowLevelUnlock: lockAnimator is null! Aborting unlock animation.");
    } else {
        selectedLevelIndex = unlocked;
        targetCameraPosition = level->Position();
        // Hidden here so that it can grow in once the opened level is shown.
        if (nextLock) nextLock->SetActive(false);
        co_await OpenPadlock(level, lockAnimator);
    }

    // With or without the animation, the level is shown and the players get the map back.
    if (level->lockSreen) level->lockSreen->Destroy();
    level->Get<MeshRenderer>()->SetEnabled(true);
    generateProxyMap->ToggleLevelChildren(unlocked, true);
    co_await Grow(&level->Object(), Vec3(1));
    Run(RefreshText(true));
    // The scale is read and passed by value before Grow sets the object to zero.
    if (nextLock) co_await Grow(nextLock, nextLock->LocalScale());

    allowElevatorMovement = true;
    // Gives the elevator its new goal, now that it may move again.
    SetSelectedLevel(unlocked);
    co_await Seconds(unlockCooldown);
    // Cleared only at the end, so a scene cut short leaves it set.
    LiveSave().showLevelUnlock = false;
    SetupInput();
}

Sequence LevelSelect::OpenPadlock(Ref<ProxyMapLevel> level, Ref<Animator> lockAnimator) {
    lockAnimator->SetTrigger("Unlock");
    co_await Seconds(kPadlockOpeningTime);

    const Ref<SceneObject> padlock = level->lockSreen;
    const Ref<MeshRenderer> glow = level->lockGlow;
    padlock->SetParent({});
    glow->Object().SetParent({});
    level->useLockGlow = false;

    // Each frame goes part of the way that is left, so both start gently and end fast.
    Color tint = glow->overrides.GetColor(ProxyMapLevel::kTint);
    // Halfway through unlockShrinkTime, a frame takes half of the size still left. The loop lasts
    // as long as the slower effect.
    for (float elapsed = 0; elapsed < std::max(unlockShrinkTime, unlockFadeTime); elapsed += Time().Delta()) {
        padlock->SetLocalScale(Lerp(padlock->LocalScale(), Vec3(0), elapsed / unlockShrinkTime));
        tint = Lerp(tint, tint.WithAlpha(0), elapsed / unlockFadeTime);
        glow->overrides.SetColor(ProxyMapLevel::kTint, tint);
        co_await FrameEnd();
    }
    glow->Object().Destroy();
}

Sequence LevelSelect::Grow(Ref<SceneObject> object, Vec3 scale) {
    // Zeroed before it is switched on, so it never appears at full size first.
    object->SetLocalScale({});
    object->SetActive(true);
    const auto grow = [=](float fraction) { object->SetLocalScale(Lerp(object->LocalScale(), scale, fraction)); };
    co_await Tween(unlockGrowTime, grow);
}

}  // namespace Tarnwick
