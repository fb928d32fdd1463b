#pragma once

#include "engine/effects/particle_style.h"
#include "engine/render/drawer.h"

namespace Engine {

/// Dust, sparks and crumbs. Systems below another are part of it: they play and stop with it, and the topmost one's
/// `playOnEnable` counts for all. Deactivating a system clears it. An idle one does no work.
class ParticleSystem : public Drawer, public ParticleStyle {
public:
    float duration = 1;  ///< Seconds of emitting.
    float delay = 0;
    bool loop = false;
    int burst = 0;              ///< Particles at the beginning of each round.
    float rate = 0;             ///< Particles a second.
    float ratePerDistance = 0;  ///< Particles for each unit that the object travels.
    int maxParticles = 200;
    bool playOnEnable = true;
    bool destroyWhenDone = false;  ///< Destroys its object.
    bool worldSpace = true;        ///< Else the particles move with the object.
    bool realTime = false;

    static void Describe(Description<ParticleSystem>& system);

    /// Begins anew; a looping system that is emitting just goes on.
    void Play();
    /// Ends the emitting; the particles live out their time.
    void Stop();
    void Clear();
    /// Extra particles, at once and of this system alone.
    void Emit(int count);

    bool IsEmitting() const { return emitting; }
    /// It, or a system below, emits or has particles left.
    bool IsPlaying() const;
    const std::vector<Particle>& Particles() const { return particles; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) const override;

private:
    friend class ParticleService;

    std::vector<Ref<ParticleSystem>> Family() const { return Object().GetAllInChildren<ParticleSystem>(); }
    void Begin();
    /// False when there is nothing left to do.
    bool Advance();
    void EmitOver(float seconds);
    /// Spreads them evenly along the way from `from` to where the object is.
    void EmitAlong(int count, Vec3 from);

    std::vector<Particle> particles;
    std::optional<Vec3> lastPosition;
    float time = 0;  ///< In this round; below 0 during the delay.
    float owed = 0;  ///< The fraction of a particle left over from the last frame.
    bool emitting = false;
    bool burstIsDue = false;
};

}  // namespace Engine
