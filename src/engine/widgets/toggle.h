#pragma once

#include "engine/widgets/selectable.h"

namespace Engine {

/// A control that is on or off, and flips when it is submitted or clicked.
class Toggle : public Selectable {
public:
    Ref<SceneObject> tick;  ///< Active while it is on.
    SceneEventOf<bool> onValueChanged;

    static void Describe(Description<Toggle>& toggle);

    bool IsOn() const { return isOn; }
    /// Notifies if that is a change.
    void SetOn(bool value);

    void OnEnable() override;
    void OnSubmit() override;

private:
    bool isOn = false;
};

}  // namespace Engine
