#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Switches other objects off whenever its own comes on.
class DisableTheseOnEnable : public Component {
public:
    std::vector<Ref<SceneObject>> disableThese;

    static void Describe(Description<DisableTheseOnEnable>& self);

private:
    void OnEnable() override;
};

}  // namespace Tarnwick
