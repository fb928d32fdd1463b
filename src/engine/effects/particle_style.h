#pragma once

#include <optional>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/random_source.h"
#include "engine/render/draw_list.h"

namespace Engine {

/// A number that is drawn anew for each particle. Content writes `[least most]` or one number.
struct Spread {
    float least = 0;
    float most = 0;

    float Draw(RandomSource& random) const { return random.Range(least, most); }
};

template <>
struct Codec<Spread> {
    static void Read(Spread& spread, const Value& value, Reader& reader);
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 spinAxis;  ///< Of a mesh.
    Color color;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
};

/// How the particles of a system are born, move and look. See docs/animation.md.
struct ParticleStyle {
    enum class Shape { Sphere, Dome, Cone, Ring, Box };
    enum class Facing { Camera, Up, Motion };

    Shape shape = Shape::Sphere;
    float radius = 0.1f;
    float coneAngle = 25;
    Vec3 box{1};

    Spread lifetime{1, 1};
    Spread speed{1, 1};
    Spread size{0.2f, 0.2f};
    Spread angle{0, 360};
    Spread spin;        ///< Degrees a second.
    Vec3 drift{0};      ///< Added to the first velocity.
    float gravity = 0;  ///< Units a second squared, downwards.
    float drag = 0;
    std::optional<float> floor;  ///< The height at which they bounce.
    float bounce = 0.35f;

    Color color;
    std::optional<Color> otherColor;  ///< Each particle lies somewhere between the two.
    std::vector<Color> colorOverLife;
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);
    Facing facing = Facing::Camera;
    float stretch = 0.05f;  ///< Seconds of travel that a particle facing its motion is longer than wide.
    Asset<Material> material;
    Asset<Mesh> mesh;

    /// In the emitter's space.
    Particle Bear(RandomSource& random) const;
    void Move(Particle& particle, float seconds) const;
    /// The particles' positions are in `space`. Quads need a material.
    void DrawParticles(DrawList& list, const std::vector<Particle>& particles, const Mat4& space) const;

private:
    Color ColorOf(const Particle& particle) const;
};

}  // namespace Engine
