/*
 * Fills the block of uniforms for one view from its camera, the ambience, the post profile, the
 * clock and the world's lights. Enabled lights are split into directional ones, ranked by
 * intensity, and lamps whose reach the view sees, ranked by nearness to the floor point in the
 * middle of the view. The shadow matrix and texel size are left for SunShadows to fill in.
 */
#include "engine/render/gl/scene_uniforms.h"

#include "engine/render/ambience.h"
#include "engine/render/light.h"
#include "engine/render/linear_color.h"
#include "engine/render/post_profile.h"

namespace Engine::Gl {
namespace {

/// A lamp that is about to lose its place to a nearer one dims over this distance, instead of going out at once.
constexpr float kLampFadeDistance = 1.5f;
constexpr float kFarthestFocus = 30;

Vec3 Radiance(const Light& light) {
    return Vec3(ToLinear(light.color)) * light.intensity;
}

// The strongest becomes the sun, the second the fill, and the rest are dropped. Without any, the
// shadow strength stays 0 and no shadow map is drawn.
void ChooseSuns(SceneUniforms& scene, std::vector<const Light*> suns) {
    std::ranges::stable_sort(suns, std::greater(), &Light::intensity);
    if (suns.empty()) return;
    scene.toSun = -suns[0]->Object().Forward();
    scene.sunColor = Radiance(*suns[0]);
    scene.shadowStrength = Clamp01(suns[0]->shadowStrength);
    if (suns.size() == 1) return;
    scene.toFill = Vec4(-suns[1]->Object().Forward(), 0);
    scene.fillColor = Vec4(Radiance(*suns[1]), 0);
}

void ChooseLamps(SceneUniforms& scene, std::vector<const Light*> lamps, Vec3 focus, int most) {
    // Range and intensity make up for distance: a lamp 10 away with range 4 and intensity 2 counts
    // as 10 - 4 * 1.5 = 4.
    const auto remoteness = [&](const Light* lamp) {
        return Distance(lamp->Position(), focus) - lamp->range * std::min(lamp->intensity, 1.5f);
    };
    std::ranges::stable_sort(lamps, {}, remoteness);
    for (int i = 0; i < most && HasIndex(lamps, i); ++i) {
        const Light& lamp = *lamps[i];
        // The lead is over the first lamp left out. A lead of 0.6 gives 0.6 / 1.5 = 40% of the
        // light, and at 0 two lamps can swap places unseen.
        const float lead = HasIndex(lamps, most) ? remoteness(lamps[most]) - remoteness(&lamp) : kLampFadeDistance;
        scene.lampPlaces[i] = Vec4(lamp.Position(), 1 / (lamp.range * lamp.range));
        scene.lampColors[i] = Vec4(Radiance(lamp) * Clamp01(lead / kLampFadeDistance), 0);
    }
}

}  // namespace

SceneUniforms SceneUniforms::Gather(const View& view, const AmbienceValues& ambience, const PostProfile& profile,
                                    int quality) {
    SceneUniforms scene{
        .viewMatrix = view.Matrix(),
        .eye = view.IsOrthographic() ? Vec4(-view.Forward(), 0) : Vec4(view.Position(), 1),
        .forward = view.Forward(),
        .time = Time().Now(),
        .sky = ToLinear(ambience.sky),
        .exposure = std::exp2(profile.exposure),
        .ground = ToLinear(ambience.ground),
        .glowScale = 1 / std::max(profile.bloomThreshold, 0.1f),
        .fogColor = ToLinear(ambience.background),
        .realTime = Time().RealNow(),
    };
    if (ambience.fogEnd > ambience.fogStart) {
        // Depth grows evenly along the view's forward direction, so a slope and an offset are
        // enough. With the origin at depth 5 and fog from 10 to 30, this gives (0.05, -0.25).
        scene.fogRamp = Vec2(1, view.Depth(Vec3(0)) - ambience.fogStart) / (ambience.fogEnd - ambience.fogStart);
    }
    // The shader always takes the same number of lamps; the spare ones reach nowhere.
    scene.lampPlaces.fill(Vec4(0, -1e4f, 0, 1));

    std::vector<const Light*> suns;
    std::vector<const Light*> lamps;
    for (const Ref<Light>& light : FindAll<Light>()) {
        // Written this way round, the test also drops an intensity that is not a number.
        if (!light->IsEnabled() || !(light->intensity > 0)) continue;
        if (light->type == Light::Type::Directional) {
            suns.push_back(light.Get());
        } else if (light->range > 0 && view.Sees(Bounds::Around(light->Position(), Vec3(2 * light->range)))) {
            // The range is above zero here, as ChooseLamps divides by its square.
            lamps.push_back(light.Get());
        }
    }
    ChooseSuns(scene, std::move(suns));
    ChooseLamps(scene, std::move(lamps), FloorPointAt(view, Vec2(0.5f), kFarthestFocus), kLampsByQuality[quality]);
    return scene;
}

Vec3 FloorPointAt(const View& view, Vec2 viewport, float farthest) {
    const Vec3 from = view.PointAt(viewport, 0);
    const Vec3 to = view.PointAt(viewport, farthest);
    // From height 6 down to -3, the floor lies 6 / 9 of the way along.
    return from.y > 0 && to.y < 0 ? Lerp(from, to, from.y / (from.y - to.y)) : to;
}

}  // namespace Engine::Gl
