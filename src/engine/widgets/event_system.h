#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A scene's switch for menu input: while there are event systems and none is active and enabled, `Selection()` hears
/// no controller and no pointer. It keeps what is selected.
class EventSystem : public Component {
public:
    static bool LetsInputThrough();
};

}  // namespace Engine
