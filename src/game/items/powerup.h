#pragma once

#include "engine/audio/sound_path.h"
#include "engine/render/properties.h"
#include "game/core/prelude.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Tarnwick {

enum class JointAttach { feet, hands, weapon };

/// Extra speed, dig power or strength that a player wears until its time is up or they are knocked out.
class Powerup : public Component {
public:
    static constexpr float kForever = -1;

    float duration = 600;                        ///< Game seconds.
    std::vector<Ref<ParticleSystem>> particles;  ///< The first go to the attach point's limbs, one each.
    float bonusSpeed = 0;
    float bonusDig = 0;
    float bonusDrag = 0;
    JointAttach attach = JointAttach::feet;
    SoundPath audioEnd = "event:/SFX/Powerup_End";
    bool activated = false;

    static void Describe(Description<Powerup>& self);

    /// It destroys itself if the player has one at that attach point already.
    void Activate(Ref<PlayerBehaviour> holder);
    void Expire();

private:
    void OnEnable() override;

    void AttachParticles();
    void LightPickaxe();
    void AddBonuses(float times);
    void TakeEffect();

    Ref<PlayerBehaviour> player;
    float expiresAt = 0;
    Ref<MeshRenderer> litPickaxe;
    Properties pickaxeNormal;
};

}  // namespace Tarnwick
