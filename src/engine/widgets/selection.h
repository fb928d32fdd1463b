#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/widgets/selection_listener.h"

namespace Engine {

class Selectable;

/// Knows the one selected object, and tells its `SelectionListener`s of every player's "Submit", "Cancel" and stick,
/// in real time. With nothing selected, menus are deaf, to the pointer too.
class SelectionService : public Service {
public:
    /// None selects nothing. The object hears no button and no stick that is already held.
    void Select(Ref<SceneObject> object);
    /// It stays selected while it is inactive.
    Ref<SceneObject> Selected() const { return selected; }

    /// The pointer selects the controls on the selected object's canvas, and a click submits.
    void SetPointerEnabled(bool value) { pointerEnabled = value; }

    void OnPhase(Phase phase) override;

private:
    /// The step that the sticks ask for in this frame.
    std::optional<MoveDirection> ReadMove(bool listening);
    /// While the window has just changed its size, the pointer is taken not to have moved.
    bool IsSettling();
    void FollowPointer(bool moved);
    Ref<Selectable> ControlUnderPointer() const;

    Ref<SceneObject> selected;
    int selectedInFrame = -1;
    std::optional<MoveDirection> heldDirection;
    float untilRepeat = 0;  ///< Real seconds.

    bool pointerEnabled = true;
    std::optional<Vec2> lastPointer;
    std::optional<Int2> lastWindow;
    float untilSettled = 0;  ///< Real seconds.
    Ref<Selectable> pressedControl;
};

inline SelectionService& Selection() {
    return World::Current().Get<SelectionService>();
}

}  // namespace Engine
