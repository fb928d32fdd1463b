#pragma once

#include "engine/base/maths.h"

namespace Engine {

enum class MoveDirection { Left, Right, Down, Up };

inline Vec2 ToVector(MoveDirection direction) {
    const Vec2 vectors[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    return vectors[static_cast<int>(direction)];
}

/// For components that hear what the players do with their object in a menu. Only an enabled component of the selected
/// object is told, and only while that is active.
class SelectionListener {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
    virtual void OnMove(MoveDirection) {}

protected:
    ~SelectionListener() = default;
};

}  // namespace Engine
