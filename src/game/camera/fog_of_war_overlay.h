#pragma once

#include "engine/image/image.h"
#include "game/camera/discover_data.h"
#include "game/core/singleton.h"

namespace Engine {
class Texture;
}  // namespace Engine

namespace Tarnwick {

/// Paints, for the map, where a level has been explored: white there, black elsewhere.
class FogOfWarOverlay : public Singleton<FogOfWarOverlay> {
public:
    Asset<Texture> brush;
    Vec2 textureSize{512, 512};

    static void Describe(Description<FogOfWarOverlay>& self);

    Image GetLevelFog(const DiscoverData& data) const;
    /// Adds the brush, centred on the pixel.
    void DoBrush(int x, int y, Image& target) const;
};

/// Lays a stamp on an image with its middle at `center`; `mix(below, above)` gives each pixel.
void Stamp(const Image& stamp, Int2 center, Image& target, Color (*mix)(Color below, Color above));

}  // namespace Tarnwick
