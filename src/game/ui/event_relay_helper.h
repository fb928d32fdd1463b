#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Makes calls, and moves the menu selection, when its object is switched on or off.
class EventRelayHelper : public Component {
public:
    SceneEvent onEnable;
    SceneEvent onDisable;
    Ref<SceneObject> focusOnEnable;
    Ref<SceneObject> focusOnDisable;

    static void Describe(Description<EventRelayHelper>& self);

    void SetSelectedFocus(Ref<SceneObject> selected);
    void SetNewFocusOnEnable(Ref<SceneObject> selected) { focusOnEnable = selected; }
    void SetNewFocusOnDisable(Ref<SceneObject> selected) { focusOnDisable = selected; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarnwick
