#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

struct ButtonSpriteSet;

/// Gives all button icons below it another default set.
class ChangeAll : public Component {
public:
    Asset<ButtonSpriteSet> spriteSet;

    static void Describe(Description<ChangeAll>& self);

    void ChangeAllButtons();
};

}  // namespace Tarnwick
