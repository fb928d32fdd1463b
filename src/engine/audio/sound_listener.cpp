#include "engine/audio/sound_listener.h"

#include "engine/audio/sound.h"

namespace Engine {
namespace {

/// Sounds are at full volume inside a cone round the line of sight: its radius at the listener, and its gain per unit.
constexpr float kConeRadius = 5;
constexpr float kConeSlope = 0.3f;
/// In radii of the cone.
constexpr float kSilentAt = 3.5f;
constexpr float kWidestPanAt = 1.5f;
/// Players share a sofa, so nothing is ever in one speaker alone.
constexpr float kWidestPan = 0.7f;

}  // namespace

Vec2 SoundListener::GainAt(Vec3 point) const {
    const Vec3 local = Inverse(Object().Rotation()) * (point - Position());
    if (!IsFinite(local)) return {};
    const Vec2 aside = Vec2(local) / (kConeRadius + kConeSlope * std::max(local.z, 0.0f));
    const float nearness = 1 - InverseLerp(1, kSilentAt, Length(Vec3(aside, std::min(local.z, 0.0f) / kConeRadius)));
    const float pan = kWidestPan * Clamp(aside.x / kWidestPanAt, -1.0f, 1.0f);
    return nearness * nearness * glm::sqrt(Vec2(1 - pan, 1 + pan));
}

void SoundListener::OnEnable() {
    Sound().listeners.emplace_back(this);
}

void SoundListener::OnDisable() {
    EraseFirst(Sound().listeners, this);
}

}  // namespace Engine

template class Registered<Engine::SoundListener>;
