/*
 * Gives single particles their start, their motion and their look, while the caller keeps the list
 * and decides when each step runs. `Bear` makes a particle in the emitter's space, `Move` advances
 * it by one frame, and `DrawParticles` takes it through a matrix into the world. The style itself
 * is not changed by any of them.
 */
#include "engine/effects/particle_style.h"

namespace Engine {
namespace {

// The share of sideways speed and of spin that is left after touching the floor.
constexpr float kSlideKeptInBounce = 0.6f;

}  // namespace

// One number fills both ends, so `Draw` has a range of no width. Other kinds have a size of 0 and
// are reported, which leaves the spread as it was.
void Codec<Spread>::Read(Spread& spread, const Value& value, Reader& reader) {
    if (!value.IsNumber() && value.Size() != 2) return reader.Expected(value, "a number or [least most]");
    ReadValue(spread.least, value.IsNumber() ? value : value[0], reader);
    ReadValue(spread.most, value.IsNumber() ? value : value[1], reader);
}

Particle ParticleStyle::Bear(RandomSource& random) const {
    Particle particle;
    Vec3 direction = random.OnSphere();
    if (shape == Shape::Dome) direction.y = std::abs(direction.y);
    if (shape == Shape::Ring) direction = Normalized(WithY(direction, 0));
    // The cube root spreads particles evenly through the ball: a fraction of 0.125 gives half the
    // radius, and that inner ball holds an eighth of the volume. A ring keeps them on its circle.
    // Cone and box replace this position below.
    particle.position = direction * radius * (shape == Shape::Ring ? 1 : std::cbrt(random.Fraction()));
    if (shape == Shape::Cone) {
        const Vec2 spot = random.InsideCircle();
        const Vec3 outwards(spot.x, 0, spot.y);
        particle.position = outwards * radius;
        // The tilt grows from straight up at the centre to `coneAngle` at the rim; at 25 degrees,
        // a spot halfway out leans about 13.
        direction = Normalized(outwards * std::sin(Radians(coneAngle)) + kUp * std::cos(Radians(coneAngle)));
    } else if (shape == Shape::Box) {
        // `box` holds whole side lengths, centred on the emitter.
        for (int axis = 0; axis < 3; ++axis) particle.position[axis] = box[axis] * random.Range(-0.5f, 0.5f);
        direction = kUp;
    }
    particle.velocity = direction * speed.Draw(random) + drift;
    particle.spinAxis = random.OnSphere();
    particle.color = Lerp(color, otherColor.value_or(color), random.Fraction());
    particle.size = size.Draw(random);
    particle.angle = angle.Draw(random);
    particle.spin = spin.Draw(random);
    particle.lifetime = lifetime.Draw(random);
    return particle;
}

// Velocity changes before position, so gravity already counts in this frame's step. Dividing by
// the drag slows a particle without ever reversing it, however long the frame: a drag of 2 over
// half a second halves the speed.
void ParticleStyle::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.velocity = (particle.velocity - kUp * gravity * seconds) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    // A particle that is below the floor but rising is left alone, so it doesn't bounce twice.
    if (!floor || particle.position.y >= *floor || particle.velocity.y >= 0) return;
    particle.position.y = *floor;
    particle.velocity *= Vec3(kSlideKeptInBounce, -bounce, kSlideKeptInBounce);
    particle.spin *= kSlideKeptInBounce;
}

Color ParticleStyle::ColorOf(const Particle& particle) const {
    const float life = Clamp01(particle.age / particle.lifetime);
    Color shown = particle.color.WithAlpha(particle.color.a * alphaOverLife.Evaluate(life));
    if (colorOverLife.empty()) return shown;
    const size_t last = colorOverLife.size() - 1;
    // With three colours, a life of 0.75 gives place 1.5, halfway between the second and the
    // third. At the very end `before` is already the last, hence the `min` below.
    const float place = life * static_cast<float>(last);
    const auto before = static_cast<size_t>(place);
    return shown * Lerp(colorOverLife[before], colorOverLife[std::min(before + 1, last)], place - std::floor(place));
}

// Without a mesh the list must not be empty, as the batch is placed by its first particle.
// Lifetimes must be above 0, since ages are divided by them.
void ParticleStyle::DrawParticles(DrawList& list, const std::vector<Particle>& particles, const Mat4& space) const {
    const auto placeOf = [&](const Particle& particle) { return Vec3(space * Vec4(particle.position, 1)); };
    if (!mesh) list.BeginQuads(*material, placeOf(particles.front()));
    const float scale = Length(Vec3(space[0]));
    for (const Particle& particle : particles) {
        const Vec3 place = placeOf(particle);
        const float width = scale * particle.size * sizeOverLife.Evaluate(particle.age / particle.lifetime);
        // Twice the width leaves room for a quad turned onto its diagonal, about 1.41 widths.
        if (width <= 0 || !list.GetView().Sees(Bounds::Around(place, Vec3(2 * width)))) continue;
        const Color shown = ColorOf(particle);
        if (mesh) {
            const Quat turn = AngleAxis(particle.angle, particle.spinAxis);
            list.AddMesh(*mesh, material.Get(), Compose(place, turn, Vec3(width)), shown);
        } else if (facing == Facing::Up) {
            const Quat turn = AngleAxis(particle.angle, kUp);
            list.AddQuad(place, turn * kRight * (width / 2), turn * kForward * (width / 2), shown);
        } else if (facing == Facing::Motion) {
            const Vec3 velocity = Mat3(space) * particle.velocity;
            const Vec2 seen(dot(velocity, list.GetView().Right()), dot(velocity, list.GetView().Up()));
            // At a seen speed of 4, a stretch of 0.05 makes a particle 0.2 wide 0.4 long. Motion
            // straight towards the camera adds nothing.
            list.AddBillboard(place, {width + Length(seen) * stretch, width}, Degrees(std::atan2(seen.y, seen.x)),
                              shown);
        } else {
            list.AddBillboard(place, Vec2(width), particle.angle, shown);
        }
    }
}

}  // namespace Engine
