#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/interactions.h"

namespace Tarnwick {

class Coin;

/// A pile of coins, which goes to the first player who walks into it.
class TreasurePickup : public Component, public ContactListener, public ICanDamage {
public:
    Ref<SphereCollider> myCollider;
    int monetaryValue = 10;
    Ref<Coin> coin;
    float radius = 0.1f;  ///< Within which the coins lie.
    int numCoins = 10;
    float minScale = 0.5f;
    float maxScale = 1.25f;
    float pickupTime = 1;
    Curve pickupCurve;  ///< The share of their remaining way that the coins fly in a frame.

    static void Describe(Description<TreasurePickup>& self);

    /// Anything but a player destroys it, and its money is lost.
    bool OnDamage(float amount, Ref<SceneObject> damager) override;
    void OnBreak() override { Object().Destroy(); }

private:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;

    void AddCoin();
    bool IsOverPit() const;
    Sequence Fall();
    Sequence FlyTo(Ref<PlayerBehaviour> owner);

    std::vector<Ref<Coin>> coins;
    bool collected = false;
};

}  // namespace Tarnwick
