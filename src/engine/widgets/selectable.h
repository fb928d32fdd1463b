#pragma once

#include "engine/animation/animator.h"
#include "engine/widgets/selection_listener.h"

namespace Engine {

class Selectable;

/// Where the stick leads from a control. A neighbour that can't be used passes the step on to its own.
struct Navigation {
    Ref<Selectable> up;
    Ref<Selectable> down;
    Ref<Selectable> left;
    Ref<Selectable> right;
    bool automatic = true;  ///< Without a neighbour, the nearest visible control on that side of the canvas is taken.

    static void Describe(Description<Navigation>& navigation);

    Ref<Selectable> Towards(MoveDirection direction) const;
};

/// A control that the selection can move to. It covers its object's rectangle, and shows its state there.
class Selectable : public Component, public SelectionListener {
public:
    bool interactable = true;
    Navigation navigation;

    Color normalTint = kWhite;
    Color selectedTint = kWhite;
    Color pressedTint{0.85f, 0.8f, 0.72f, 1};
    Color disabledTint{1, 1, 1, 0.4f};
    float selectedScale = 1;
    Ref<SceneObject> marker;  ///< Active while it is selected.
    AnimatorRef animator;     ///< Gets the bool "selected" and the trigger "pressed", if it has them.

    static void Describe(Description<Selectable>& selectable);

    /// The usable and visible controls on the canvas of that object, from back to front.
    static std::vector<Ref<Selectable>> ReachableFrom(const SceneObject& object);

    void Select();
    bool IsSelected() const;
    void SetInteractable(bool value) { interactable = value; }
    /// Active, enabled and interactable, as are the groups above it.
    bool IsUsable() const;
    Ref<Selectable> Neighbour(MoveDirection direction) const;

    /// These two take a pixel of the window.
    bool Covers(Vec2 pixel) const;
    virtual void OnDrag(Vec2 /*pixel*/) {}
    virtual bool SubmitsOnClick() const { return true; }

    void OnEnable() override;
    void OnLateFrame() override;
    void OnSelect() override { ShowMarker(); }
    void OnDeselect() override { ShowMarker(); }
    void OnMove(MoveDirection direction) override;

protected:
    void ShowPress();

private:
    Ref<Selectable> Nearest(MoveDirection direction) const;
    void ShowMarker();
    /// Goes that share of the way to the look of its state.
    void ApproachLook(float share);

    float pressLeft = 0;  ///< Real seconds.
};

}  // namespace Engine
