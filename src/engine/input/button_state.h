#pragma once

namespace Engine {

/// A button as frames see it. A press or a release between two samples shows for a frame, however short it was.
class ButtonState {
public:
    void Set(bool pressed) {
        hasUnseenPress |= pressed && !isPressed;
        isPressed = pressed;
    }

    void Sample() {
        wasHeld = isHeld;
        isHeld = wasHeld ? isPressed && !hasUnseenPress : hasUnseenPress;
        if (!wasHeld) hasUnseenPress = false;
    }

    bool Down() const { return isHeld && !wasHeld; }
    /// True in the frame of `Down` too.
    bool Held() const { return isHeld; }
    bool Up() const { return wasHeld && !isHeld; }

private:
    bool isPressed = false;
    bool hasUnseenPress = false;
    bool isHeld = false;
    bool wasHeld = false;
};

}  // namespace Engine
