#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Inks the label on its object in the colour of the world ahead.
class LoadScreenTip : public Component {
public:
    void Ink();

private:
    void OnEnable() override { Ink(); }
};

}  // namespace Tarnwick
