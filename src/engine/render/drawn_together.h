#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {

/// The mesh renderers at and below its object are drawn as one mesh, built anew for each picture, with a draw call for
/// each look instead of one for each part. It suits a figure of many parts that no other figure shares, such as a
/// character; parts that repeat from figure to figure are cheaper left to instancing. Renderers whose colours differ
/// only in their tint share a draw call where the shader allows, and a part that is flattened or blended is drawn on
/// its own.
///
/// With a `patch`, the parts are gathered by square patches of ground that wide, so that a change to one part builds
/// only its patch again. Without, all of them go into one mesh for each look. With a name in `with`, it joins all the
/// others of that name, as the props strewn over a level do, instead of making a group of its own.
class DrawnTogether : public Component {
public:
    std::string with;
    float patch = 0;

    static void Describe(Description<DrawnTogether>& together) {
        together.Field("with", &DrawnTogether::with);
        together.Field("patch", &DrawnTogether::patch);
    }
};

}  // namespace Engine
