#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_path.h"
#include "engine/physics/contact_listener.h"
#include "game/core/interactions.h"
#include "game/core/save_with_level.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnwick {

/// Saves hold these as numbers.
enum class MushroomState { Child, Adult, Broken, None };

/// A mushroom that is best brushed away: trodden on once it is grown, it throws spores and mosses the fossils near it.
class MushroomCreature : public SaveWithLevel, public ContactListener, public ICanCrush, public ICanDamage {
public:
    MushroomState state = MushroomState::Child;
    Ref<Collider> myCollider;
    AnimatorRef myAnimator;
    AnimatorRef myOtherAnimator;  ///< Of trimmings that the lowest graphics quality does without.
    Ref<ParticleSystem> infectFX;
    float timeToAdult = 3;
    int maxSporesOnDeath = 2;
    float infectRadius = 0.5f;
    float destroyDelay = 0.5f;
    LayerMask scanAround;       ///< What it stands on, and what it infects.
    LayerMask triggedByLayers;  ///< What can stomp it.
    bool autoSpawn = false;     ///< It starts to grow by itself.
    float refreshRate = 0.3f;   ///< Seconds between looks at what it stands on.
    float minDistanceToElevator = 3;
    float sweepSensitivity = 0.5f;
    SoundPath audioGrow = "event:/SFX/Mushroom_Grow";
    SoundPath audioDestroy = "event:/SFX/Mushroom_Destroy";
    SoundPath audioBurst = "event:/SFX/Mushroom_Burst";

    static void Describe(Description<MushroomCreature>& self);

    void ChangeState(MushroomState newState);
    void Grow() { Run(GrowUp()); }
    bool CanStompMe(const SceneObject& object) const;
    void GetStomped();
    void SpawnSpores();
    /// Breaks it if it stands in the way of arriving players.
    void ElevatorCheck();
    void QualityChanged(int level);
    void LookAt(Vec3 pos) { Object().LookAt(WithY(pos, Position().y)); }

    bool OnCrush() override;
    bool OnDamage(float amount, Ref<SceneObject> damager) override;
    void OnBreak() override { OnCrush(); }

    std::string GetExtraData() override;
    void ProcessExtraData(const std::string& extra) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { settling.Stop(); }
    void OnTriggerEnter(Collider& other) override;
    void OnContactBegin(const Contact& contact) override;
    /// A giant fossil clears a mushroom away without a burst.
    bool CrushedByGiant(const SceneObject& other);

    void Instance_OnPlayerSweep(Ref<PlayerBehaviour> player, Vec3 position);
    Sequence GrowUp();
    Sequence Settle();
    Sequence Restore(MushroomState saved);

    SequenceHandle settling;
    bool initialized = false;  ///< Until then nothing stomps it.
};

}  // namespace Tarnwick
