#pragma once

#include "game/items/tile_watcher.h"
#include "game/ui/tutorial_prompt.h"

namespace Tarnwick {

/// Shows its line after a delay, until a scene event completes it.
class PromptAction : public Component, public TutorialPrompt {
public:
    float displayDelay = kDefaultDisplayDelay;

    static void Describe(Description<PromptAction>& self);

    void PromptActionCompleted() override { Complete(Object()); }

private:
    void OnStart() override;
    void OnDisable() override { HidePrompt(); }
};

/// Shows its line after a delay, until any tile is destroyed.
class PromptToDig : public TileWatcher, public TutorialPrompt {
public:
    float displayDelay = kDefaultDisplayDelay;

    static void Describe(Description<PromptToDig>& self);

    void PromptActionCompleted() override { Complete(Object()); }

private:
    void OnStart() override;
    void OnDisable() override { HidePrompt(); }
    Sequence WaitASec(Ref<TileBasic> tile) override;
};

/// In a new game, shows its line after a delay, until the players have dragged for a while. Its root goes with it.
class PromptToDrag : public Component, public TutorialPrompt {
public:
    float displayDelay = kDefaultDisplayDelay;
    float acceptableDragTime = 2;  ///< Seconds, summed over all drags.

    static void Describe(Description<PromptToDrag>& self);

    void PromptActionCompleted() override { Complete(*Object().Root()); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { HidePrompt(); }

    void PlayerAdded(Ref<PlayerBehaviour> player);
    void PlayerDrag(bool isDragging, Ref<SceneObject> /*draggable*/) { dragging = isDragging; }

    float activationTime = 0;
    float totalDragTime = 0;
    bool dragging = false;
};

}  // namespace Tarnwick
