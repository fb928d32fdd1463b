#pragma once

#include "game/players/drag_lock_mode.h"
#include "game/ui/tutorial_prompt.h"

namespace Tarnwick {

/// A prompt that goes by how far north the players are, between two markers. Its root goes with it.
class MarkerPrompt : public Component, public TutorialPrompt {
public:
    Ref<SceneObject> showPromptHere;  ///< The northern marker.
    Ref<SceneObject> hidePromptHere;
    float tickTime = 0.5f;  ///< Seconds between two looks at the players.

    static void Describe(Description<MarkerPrompt>& self);

    void PromptActionCompleted() override { Complete(*Object().Root()); }
    /// Far beyond every marker while nobody has joined.
    static Vec3 AveragePlayerPosition();

protected:
    void OnFrame() override;
    virtual void CheckPosition(float north) = 0;
    void SetShown(bool shown);

private:
    void OnStart() override;
    void OnDisable() override { HidePrompt(); }

    float nextTick = 0;
};

/// Shows its line while the players are south of one marker, until they have passed the other.
class PromptToLeap : public MarkerPrompt {
private:
    void CheckPosition(float north) override;
};

/// Shows its line while the players are between the markers, until they have held a drag lock for a while.
class PromptToLock : public MarkerPrompt {
public:
    float minimumTimeToComplete = 3;  ///< Seconds. The time held drains away while the lock is off.
    DragLockMode modeToMonitor = DragLockMode::Lock_Position;

    static void Describe(Description<PromptToLock>& self);

private:
    void OnEnable() override;
    void OnFrame() override;
    void CheckPosition(float north) override;

    void PlayerAdded(Ref<PlayerBehaviour> player);
    void PlayerDragLock(DragLockMode dragLock) { activeMode = dragLock; }

    float timeSpentDragLock = 0;
    DragLockMode activeMode = DragLockMode::No_Lock;
};

}  // namespace Tarnwick
