#pragma once

#include "engine/audio/sound_path.h"
#include "engine/physics/contact_listener.h"
#include "game/core/cached_rigidbody.h"
#include "game/core/interactions.h"

namespace Tarnwick {

/// A small thing that a player lifts with "Grab". While held it has no body and hangs in front of the carrier.
class PickupAndHold : public Component, public ICanCarry, public ContactListener {
public:
    /// Both with the carrier.
    Event<Ref<PlayerBehaviour>> OnPickedUp;
    Event<Ref<PlayerBehaviour>> OnDropped;

    SceneEvent onPickup;
    SceneEvent onDrop;
    std::vector<Ref<Component>> disableOnCarry;
    std::vector<Ref<SceneObject>> disableObjectsOnCarry;
    bool snapToPlayer = false;  ///< It is held at `carryOffsetRotation` rather than as it lay.
    bool turnPlayerOnPickup = true;
    Vec3 carryOffsetRotation;
    float playerMovementPenalty = 0;  ///< The share of their speed that it costs the carrier.
    bool pickupable = true;
    SoundPath dropSound;  ///< At every knock.
    SoundPath pickupSound;
    SoundPath landSound = "event:/SFX/Item_Drop";  ///< Once it is let go and reaches the floor.

    bool isHeld = false;
    Ref<PlayerBehaviour> liftingPlayer;

    static void Describe(Description<PickupAndHold>& self);

    Ref<SceneObject> GetSceneObject() override { return &Object(); }
    Ref<Collider> GetCollider() override { return myCollider; }
    bool OnPickup(Ref<PlayerBehaviour> who) override;
    void OnCarry(Ref<PlayerBehaviour> /*who*/) override {}
    void OnDrop(Ref<PlayerBehaviour> who) override;
    void ForceDrop();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void GoToCarryPosition();
    virtual void WasPickedUp(Ref<PlayerBehaviour> /*player*/) {}
    /// Thuds when it reaches the floor.
    virtual void WasDropped(Ref<PlayerBehaviour> player);

    /// Gives it the body that it was created with, or takes its body away.
    void SetHasBody(bool value);
    void RemoveCollider();

private:
    void OnContactBegin(const Contact& contact) override;

    void LeaveHands();
    Sequence ThudOnLanding();

    Ref<Collider> myCollider;
    std::optional<CachedRigidbody> cachedRigidbody;
    Layer layer;
    float colliderDepth = 0;  ///< Half of it.
    SequenceHandle landing;
};

}  // namespace Tarnwick
