#pragma once

#include "engine/widgets/selectable.h"

namespace Engine {

/// A control that does something when it is submitted or clicked.
class Button : public Selectable {
public:
    SceneEvent onClick;

    static void Describe(Description<Button>& button);

    void OnSubmit() override;
};

}  // namespace Engine
