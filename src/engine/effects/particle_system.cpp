/*
 * Runs particle systems from birth to the last particle. `Begin` and `Emit` enter a system in the
 * service's busy list; before each drawing the service calls `Advance`, which moves the old
 * particles, drops the dead, emits new ones and says whether to stay on the list. `Play`, `Stop`
 * and `Clear` reach the whole family below an object, while `Emit` and the enabling callbacks act
 * on one system. Particles are kept in world space or in the object's, and emission and drawing
 * must agree on which.
 */
#include "engine/effects/particle_system.h"

namespace Engine {

/// Advances the systems that have something to do, once everything has moved.
class ParticleService : public Service {
public:
    static ParticleService& Get() { return World::Current().Get<ParticleService>(); }

    void OnPhase(Phase phase) override {
        if (phase != Phase::BeforeDraw) return;
        // A system leaves the list when it is destroyed or has nothing left to do, and comes back
        // through `Begin` or `Emit`.
        std::erase_if(busy, [](const Ref<ParticleSystem>& system) { return !system || !system->Advance(); });
    }

    std::vector<Ref<ParticleSystem>> busy;
    RandomSource random;  ///< Its own, so that effects never change what happens in the game.
};

// The fields inherited from the style are registered beside the system's own, as one flat set.
void ParticleSystem::Describe(Description<ParticleSystem>& system) {
    system.Field("duration", &ParticleSystem::duration);
    system.Field("delay", &ParticleSystem::delay);
    system.Field("loop", &ParticleSystem::loop);
    system.Field("burst", &ParticleSystem::burst);
    system.Field("rate", &ParticleSystem::rate);
    system.Field("ratePerDistance", &ParticleSystem::ratePerDistance);
    system.Field("maxParticles", &ParticleSystem::maxParticles);
    system.Field("playOnEnable", &ParticleSystem::playOnEnable);
    system.Field("destroyWhenDone", &ParticleSystem::destroyWhenDone);
    system.Field("worldSpace", &ParticleSystem::worldSpace);
    system.Field("realTime", &ParticleSystem::realTime);
    system.Field("shape", &ParticleSystem::shape);
    system.Field("radius", &ParticleSystem::radius);
    system.Field("coneAngle", &ParticleSystem::coneAngle);
    system.Field("box", &ParticleSystem::box);
    system.Field("lifetime", &ParticleSystem::lifetime);
    system.Field("speed", &ParticleSystem::speed);
    system.Field("size", &ParticleSystem::size);
    system.Field("angle", &ParticleSystem::angle);
    system.Field("spin", &ParticleSystem::spin);
    system.Field("drift", &ParticleSystem::drift);
    system.Field("gravity", &ParticleSystem::gravity);
    system.Field("drag", &ParticleSystem::drag);
    system.Field("floor", &ParticleSystem::floor);
    system.Field("bounce", &ParticleSystem::bounce);
    system.Field("color", &ParticleSystem::color);
    system.Field("otherColor", &ParticleSystem::otherColor);
    system.Field("colorOverLife", &ParticleSystem::colorOverLife);
    system.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    system.Field("alphaOverLife", &ParticleSystem::alphaOverLife);
    system.Field("facing", &ParticleSystem::facing);
    system.Field("stretch", &ParticleSystem::stretch);
    system.Field("material", &ParticleSystem::material);
    system.Field("mesh", &ParticleSystem::mesh);
    system.Operation("Play", &ParticleSystem::Play);
    system.Operation("Stop", &ParticleSystem::Stop);
    system.Operation("Clear", &ParticleSystem::Clear);
    system.Operation("Emit", &ParticleSystem::Emit);
}

// A mesh may go without a material, but quads can't.
void ParticleSystem::OnCreate() {
    if (!material && !mesh) material = Resources().Find<Material>("Particle");
}

// Each system starts only itself here, as those below it get their own call.
void ParticleSystem::OnEnable() {
    bool plays = playOnEnable;
    for (Ref<SceneObject> above = Object().Parent(); above; above = above->Parent()) {
        // Every system met on the way up overwrites the answer, so the topmost one decides.
        if (const auto system = above->Get<ParticleSystem>()) plays = system->playOnEnable;
    }
    if (plays) Begin();
}

// The system may still be on the busy list; the next `Advance` returns false and takes it off.
void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Family()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Family()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Family()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    EmitAlong(count, Position());
    // `emitting` stays as it was, so an idle system is busy only until these particles have died.
    AddUnique(ParticleService::Get().busy, this);
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(Family(), [](const auto& each) { return each->emitting || !each->particles.empty(); });
}

// A system that doesn't loop starts its round again even in the middle of one. Particles already
// in the air stay.
void ParticleSystem::Begin() {
    if (!IsActiveAndEnabled() || (emitting && loop)) return;
    emitting = burstIsDue = true;
    time = -delay;
    owed = 0;
    // Forgetting the old place keeps a move made while the system was idle from counting as
    // distance travelled.
    lastPosition.reset();
    AddUnique(ParticleService::Get().busy, this);
}

bool ParticleSystem::Advance() {
    if (!IsActiveAndEnabled()) return false;
    const float seconds = realTime ? Time().RealDelta() : Time().Delta();
    // Old particles move before new ones are born, so a newborn is first drawn where it was
    // emitted and at age 0.
    for (Particle& particle : particles) Move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) EmitOver(seconds);

    if (emitting || !particles.empty()) return true;
    if (!destroyWhenDone) return false;
    // Systems below may still be at work, and destroying the object now would cut them off.
    // Staying on the list repeats this test each frame.
    if (IsPlaying()) return true;
    Object().Destroy();
    return false;
}

// Works out how many particles this frame owes, from the time and the distance since the last one,
// and carries the fraction over. The position is recorded during the delay too, so travel before
// the first particle isn't counted.
void ParticleSystem::EmitOver(float seconds) {
    const Vec3 from = std::exchange(lastPosition, Position()).value_or(Position());
    // Time within the delay earns nothing: a step from -0.05 to 0.05 counts as 0.05 seconds.
    const float before = std::max(0.0f, time);
    time += seconds;
    if (time < 0) return;
    if (std::exchange(burstIsDue, false)) EmitAlong(burst, Position());

    // At 0.6 particles a frame, the first frame gives none and the second, at 1.2, gives one and
    // keeps 0.2. A single round is cut off at its duration; a looping one counts the overshoot,
    // which belongs to the next round.
    owed += rate * ((loop ? time : std::min(time, duration)) - before) + ratePerDistance * Distance(from, Position());
    EmitAlong(FloorToInt(owed), from);
    owed -= std::floor(owed);
    if (time < duration) return;
    emitting = burstIsDue = loop;
    // With a duration of 1, a time of 1.1 becomes 0.1, which has been paid for above and is where
    // the next frame starts counting. A duration of 0 can't be wrapped.
    time = duration > 0 ? Repeat(time, duration) : 0;
}

void ParticleSystem::EmitAlong(int count, Vec3 from) {
    // This is negative if `maxParticles` was lowered below the present number, and the loop then
    // does nothing.
    count = std::min(count, maxParticles - static_cast<int>(particles.size()));
    for (int born = 0; born < count; ++born) {
        Particle particle = Bear(ParticleService::Get().random);
        if (worldSpace) {
            // Of four particles, the first is born at the object and the others a quarter, a half
            // and three quarters of the way back, which leaves no clumps behind a fast object.
            const Vec3 behind = (from - Position()) * (static_cast<float>(born) / static_cast<float>(count));
            particle.position = Object().ToWorld(particle.position) + behind;
            particle.velocity = Mat3(Object().Matrix()) * particle.velocity;
            // Particles in the object's space get this scale in `DrawParticles` instead.
            particle.size *= std::abs(Object().WorldScale().x);
        }
        // A lifetime of 0 would be a division by zero when drawn.
        if (particle.lifetime > 0) particles.push_back(particle);
    }
}

void ParticleSystem::Draw(DrawList& list) const {
    // The test is needed because `DrawParticles` reads the first particle. World-space positions
    // need no further transform.
    if (!particles.empty()) DrawParticles(list, particles, worldSpace ? Mat4(1) : Object().Matrix());
}

}  // namespace Engine

template class Registered<Engine::ParticleSystem>;
