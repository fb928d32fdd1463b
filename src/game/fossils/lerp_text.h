#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// A number on the label of its object that a clip counts up.
class LerpText : public Component {
public:
    int targetTextValue = 0;
    float lerpValue = 0;  ///< From 0 to 1.
    std::string prefix;
    std::string suffix;

    static void Describe(Description<LerpText>& self);

private:
    void OnLateFrame() override;
};

}  // namespace Tarnwick
