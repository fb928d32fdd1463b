/*
 * Turns buttons, sticks and the pointer into notices for the selected object. Once per interface
 * phase it brings its timers and last known positions up to date, then passes on at most one of
 * submit, cancel, move or pointer, in that order. `Select` may be called from inside a notice, so
 * the state is changed before anyone is told.
 */
#include "engine/widgets/selection.h"

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/selectable.h"

namespace Engine {
namespace {

/// A stick that trembles at the threshold must not step twice, so letting go takes more than undoing the push.
constexpr float kPushTilt = 0.5f;
constexpr float kReleaseTilt = 0.3f;
constexpr float kFirstRepeat = 0.4f;  ///< Seconds.
constexpr float kNextRepeat = 0.12f;
/// A window that takes or leaves the full screen slides under a pointer that stays put, and the news of where it then
/// is can come a few frames later.
constexpr float kSettleAfterResize = 0.25f;

template <class... Args>
void Tell(Ref<SceneObject> object, void (SelectionListener::*notice)(Args...), Args... args) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetAll()) {
        const Ref<SelectionListener> listener = component.As<SelectionListener>();
        // This is checked right before each notice, so a listener can silence a later one by
        // disabling it.
        if (listener && component->IsActiveAndEnabled())
            Guarded(component.Get(), [&] { (*listener.*notice)(args...); });
    }
}

bool AnyonePressed(std::string_view action) {
    return std::ranges::any_of(Input().Players(), [&](const InputPlayer& player) { return player.Down(action); });
}

Vec2 StrongestTilt() {
    Vec2 strongest;
    for (const InputPlayer& player : Input().Players()) {
        const Vec2 tilt(player.Axis("Move Horizontal"), player.Axis("Move Vertical"));
        // Taking the strongest stick and not the sum keeps two players from cancelling each other
        // out.
        if (Length(tilt) > Length(strongest)) strongest = tilt;
    }
    return strongest;
}

std::optional<MoveDirection> DirectionOf(Vec2 tilt) {
    if (Length(tilt) < kPushTilt) return std::nullopt;
    // An exact diagonal counts as vertical.
    if (std::abs(tilt.x) > std::abs(tilt.y)) return tilt.x < 0 ? MoveDirection::Left : MoveDirection::Right;
    return tilt.y < 0 ? MoveDirection::Down : MoveDirection::Up;
}

}  // namespace

void SelectionService::Select(Ref<SceneObject> object) {
    if (object == selected) return;
    selectedInFrame = Time().FrameCount();
    // The new selection is in place before the old object hears of it, so `IsSelected` is already
    // false in its `OnDeselect`.
    Tell(std::exchange(selected, object), &SelectionListener::OnDeselect);
    // If a listener selected something else during `OnDeselect`, that inner call has done its own
    // telling, and `object` must not hear that it is selected.
    if (selected == object) Tell(object, &SelectionListener::OnSelect);
}

void SelectionService::OnPhase(Phase phase) {
    if (phase != Phase::Interface) return;
    // What was selected earlier in this frame was selected by this frame's presses, which are spent.
    const bool listening =
        selected && selected->IsActive() && selectedInFrame != Time().FrameCount() && EventSystem::LetsInputThrough();
    // These reads run even when nothing listens. Otherwise a stick pushed or a pointer moved in
    // the meantime would look new once listening resumes.
    const std::optional<MoveDirection> move = ReadMove(listening);
    const bool settling = IsSettling();
    const Vec2 pointer = Input().PointerPosition();
    const bool pointerMoved = std::exchange(lastPointer, pointer).value_or(pointer) != pointer && !settling;
    if (!listening || !pointerEnabled) pressedControl = nullptr;
    if (!listening) return;

    if (AnyonePressed("Submit")) {
        Tell(selected, &SelectionListener::OnSubmit);
    } else if (AnyonePressed("Cancel")) {
        Tell(selected, &SelectionListener::OnCancel);
    } else if (move) {
        Tell(selected, &SelectionListener::OnMove, *move);
    } else if (pointerEnabled) {
        FollowPointer(pointerMoved);
    }
}

bool SelectionService::IsSettling() {
    const Int2 window = Graphics().WindowSize();
    // On the first call there is no earlier size, so the window counts as unchanged. Each further
    // change starts the wait again.
    if (std::exchange(lastWindow, window).value_or(window) != window) untilSettled = kSettleAfterResize;
    untilSettled -= Time().RealDelta();
    return untilSettled > 0;
}

std::optional<MoveDirection> SelectionService::ReadMove(bool listening) {
    const Vec2 tilt = StrongestTilt();
    // Measured along the held direction, a push to the right survives a drop to a tilt of 0.4 but
    // ends at 0.3, or when the stick turns upwards.
    const bool stillHeld = heldDirection && dot(tilt, ToVector(*heldDirection)) > kReleaseTilt;
    untilRepeat -= Time().RealDelta();
    // A fresh push steps at once, again after 0.4 seconds, and then every 0.12 seconds while held.
    const bool steps = !stillHeld || untilRepeat <= 0;
    if (!stillHeld) heldDirection = DirectionOf(tilt);
    if (steps) untilRepeat = stillHeld ? kNextRepeat : kFirstRepeat;
    // A stick held while nothing listens never repeats afterwards; it has to be let go or turned
    // first.
    if (!listening) untilRepeat = INFINITY;
    return steps ? heldDirection : std::nullopt;
}

// Needs a selected object, because the search for controls starts from it.
void SelectionService::FollowPointer(bool moved) {
    const ButtonState button = Input().PointerButton();
    if (!moved && !button.Down() && !button.Up()) return;
    const Ref<Selectable> under = ControlUnderPointer();
    if (button.Down()) pressedControl = under;
    // While a press that began on a control lasts, passing over others does not select them, so a
    // drag may leave its control.
    if (under && (button.Down() || (moved && !pressedControl))) Select(&under->Object());

    if (button.Held()) {
        if (pressedControl && pressedControl->IsUsable()) pressedControl->OnDrag(Input().PointerPosition());
    } else if (const Ref<Selectable> released = std::exchange(pressedControl, nullptr)) {
        // A click counts only if it ends on the control where it began and that control is still
        // selected.
        if (released == under && under->IsSelected() && under->SubmitsOnClick()) {
            Tell(selected, &SelectionListener::OnSubmit);
        }
    }
}

Ref<Selectable> SelectionService::ControlUnderPointer() const {
    Ref<Selectable> frontmost;
    for (const Ref<Selectable>& control : Selectable::ReachableFrom(*selected)) {
        // The list runs from back to front, so the last hit is the one in front.
        if (control->Covers(Input().PointerPosition())) frontmost = control;
    }
    return frontmost;
}

}  // namespace Engine
