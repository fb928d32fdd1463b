/*
 * Draws a level's explored zones as a picture that starts black and has the brush added at the
 * middle of each discovered zone. Stamp does the pixel work and leaves the way of mixing to its
 * caller.
 */
#include "game/camera/fog_of_war_overlay.h"

#include "engine/render/texture.h"

namespace Tarnwick {

void FogOfWarOverlay::Describe(Description<FogOfWarOverlay>& self) {
    self.Field("brush", &FogOfWarOverlay::brush);
    self.Field("textureSize", &FogOfWarOverlay::textureSize);
}

Image FogOfWarOverlay::GetLevelFog(const DiscoverData& data) const {
    Image fog(RoundToInt(textureSize.x), RoundToInt(textureSize.y), kBlack);
    // With 512 pixels and 5 zones this is Round(102.4) = 102, so column 2 is brushed around pixel
    // 255.
    const float zonePixels = Round(textureSize.x / data.numberOfZones.x);
    for (const Vec3& zone : data.zones) {
        if (DiscoverData::StatusOf(zone) != ZoneStatus::Discovered) continue;
        DoBrush(RoundToInt(zonePixels * (zone.x + 0.5f)), RoundToInt(zonePixels * (zone.y + 0.5f)), fog);
    }
    return fog;
}

void FogOfWarOverlay::DoBrush(int x, int y, Image& target) const {
    // Adding lets neighbouring brushes build up where they overlap, and black parts of the brush
    // leave the colour below as it was.
    Stamp(brush->GetImage(), {x, y}, target,
          [](Color below, Color above) { return Color::From(below.Channels() + above.Channels()); });
}

void Stamp(const Image& stamp, Int2 center, Image& target, Color (*mix)(Color below, Color above)) {
    // A stamp 64 pixels wide, centred on pixel 100, covers 68 to 131.
    const Int2 corner = center - RoundToInt(stamp.Width() * 0.5f);
    for (int y = 0; y < stamp.Height(); ++y) {
        for (int x = 0; x < stamp.Width(); ++x) {
            target.SetPixel(corner.x + x, corner.y + y,
                            mix(target.GetPixel(corner.x + x, corner.y + y), stamp.GetPixel(x, y)));
        }
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::FogOfWarOverlay>;
