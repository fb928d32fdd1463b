#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Something that acts in the cave on somebody's behalf.
class Actor : public Component {};

/// What a controller's buttons and stick ask for.
class IUseInput {
public:
    virtual ~IUseInput() = default;
    virtual Sequence OnInputAction() = 0;
    /// Keeps trying for `tryTime` seconds if nothing is within reach.
    virtual Sequence OnInputGrab(float tryTime) = 0;
    virtual void OnInputRelease() = 0;
    virtual void OnInputMove(Vec2 moveDir) = 0;
    virtual void OnInputDodge() = 0;
    virtual void OnInputSpecialDown() = 0;
    virtual void OnInputItem(int direction) = 0;
};

}  // namespace Tarnwick
