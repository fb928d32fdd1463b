/*
 * Attaches a powerup to a player, adds its bonuses and takes them away again when it ends.
 * Activate does the setup and Expire reverses it; TakeEffect starts the effects and the countdown,
 * and runs again when the object is re-enabled. The activated flag keeps OnEnable and Expire from
 * acting before the setup or after the end.
 */
#include "game/items/powerup.h"

#include "engine/audio/sound.h"
#include "engine/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "game/players/player_animation.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

const Color kGlowColor{0.5f, 0, 0};
constexpr float kGlowStrength = 50;
constexpr float kGlowSize = 0.01f;
/// The share of the speed bonus that a walk has from its first step.
constexpr float kMinSpeedShare = 0.5f;

}  // namespace

void Powerup::Describe(Description<Powerup>& self) {
    self.Field("duration", &Powerup::duration);
    self.Field("particles", &Powerup::particles);
    self.Field("bonusSpeed", &Powerup::bonusSpeed);
    self.Field("bonusDig", &Powerup::bonusDig);
    self.Field("bonusDrag", &Powerup::bonusDrag);
    self.Field("attach", &Powerup::attach);
    self.Field("audioEnd", &Powerup::audioEnd);
}

void Powerup::Activate(Ref<PlayerBehaviour> holder) {
    // A refused powerup goes before it has changed any bonus or the pickaxe.
    if (!holder->GainPowerup(this)) return Object().Destroy();
    player = holder;
    if (bonusDig > 0) LightPickaxe();
    Object().SetParent(&player->Object());
    AttachParticles();
    Object().SetLocalPose({}, {}, Object().LocalScale());

    activated = true;
    AddBonuses(1);
    // Kept as a moment rather than a remainder: 600 seconds from 100 end at 700, so re-enabling at
    // 400 waits 300 more.
    expiresAt = Time().Now() + duration;
    TakeEffect();
}

void Powerup::Expire() {
    if (!std::exchange(activated, false)) return;
    Sound().PlayOneShot(audioEnd, Position());
    if (litPickaxe) litPickaxe->overrides = pickaxeNormal;
    StopSequences();
    player->LosePowerup(this);
    AddBonuses(-1);
    // AttachParticles may have moved effects to the player's limbs, where destroying this object
    // wouldn't reach them.
    for (const Ref<ParticleSystem>& effect : particles) {
        if (effect) effect->Object().Destroy();
    }
    Object().Destroy();
}

// Its holder is deactivated between levels, which stops both the effects and the wait.
void Powerup::OnEnable() {
    if (activated) TakeEffect();
}

void Powerup::TakeEffect() {
    for (const Ref<ParticleSystem>& effect : particles) {
        if (effect) effect->Play();
    }
    if (duration != kForever) Run(After(expiresAt - Time().Now(), [this] { Expire(); }));
}

void Powerup::AttachParticles() {
    const PlayerAnimation& figure = *player->playerAnimaton;
    std::vector<Ref<SceneObject>> limbs = attach == JointAttach::feet ? figure.feet : figure.hands;
    if (attach == JointAttach::weapon) limbs = {figure.weapon};

    // With two feet and three effects, the third stays where it was. An empty entry is skipped but
    // still uses up its limb.
    for (size_t index = 0; index < std::min(limbs.size(), particles.size()); ++index) {
        if (!particles[index]) continue;
        SceneObject& effect = particles[index]->Object();
        // A tool that is put away has no size, and no world pose can be kept below it.
        effect.SetParent(limbs[index], Keep::LocalPose);
        effect.SetLocalPosition({});
        if (attach == JointAttach::weapon) effect.SetLocalEuler({90, 0, 0});
    }
}

void Powerup::LightPickaxe() {
    litPickaxe = player->playerAnimaton->pickaxe->Get<MeshRenderer>();
    // The copy has to be taken before the glow is set, since Expire puts it back.
    pickaxeNormal = litPickaxe->overrides;
    litPickaxe->overrides.SetColor("_FresnelColor", kGlowColor);
    litPickaxe->overrides.SetFloat("_FresnelStrength", kGlowStrength);
    litPickaxe->overrides.SetFloat("_FrenselSize", kGlowSize);
}

void Powerup::AddBonuses(float times) {
    player->bonusDig += times * bonusDig;
    player->bonusDrag += times * bonusDrag;
    player->bonusMaxSpeed += times * bonusSpeed;
    // A bonusSpeed of 2 adds 2 to the top speed and 1 to the lowest. The -1 from Expire cancels
    // this exactly only if the bonus fields stay unchanged while the powerup is worn.
    player->bonusMinSpeed += times * bonusSpeed * kMinSpeedShare;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Powerup>;
