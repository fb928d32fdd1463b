#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace Engine {

/// Base of components whose shape is made anew for every picture: particles, lines, sprites, decals.
class Drawer : public Component {
public:
    /// Called while enabled, for each camera that shows the object's layer. `list.GetView().Sees` saves work.
    virtual void Draw(DrawList& list) const = 0;
};

}  // namespace Engine
