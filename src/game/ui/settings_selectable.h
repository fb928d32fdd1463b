#pragma once

#include "engine/animation/animator.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// A line of settings whose value is picked with left and right.
class SettingsSelectable : public Component {
public:
    SceneEvent onActivated;
    std::string itemName;
    AnimatorRef myAnimator;  ///< Its "state" is 0 when idle, 1 when selected and 2 when activated.
    bool acceptsInput = true;

    bool isSelected = false;
    bool isActivated = false;

    static void Describe(Description<SettingsSelectable>& self);

    void SetIsActive(bool activated);
    void SetSelected(bool selected);
    void AcceptInput(bool accepts);
    virtual void InputLeft() {}
    virtual void InputRight() {}

protected:
    void OnCreate() override;

private:
    bool IsListening() const { return acceptsInput && Object().IsActive(); }
};

}  // namespace Tarnwick
