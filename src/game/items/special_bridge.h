#pragma once

#include "engine/audio/sound_path.h"
#include "engine/physics/collider.h"
#include "game/core/interactions.h"
#include "game/core/save_with_level.h"
#include "game/progression/can_buy.h"

namespace Tarnwick {

class TilePit;

/// A rolled-up bridge. Dropped over the edge of a pit it unrolls to the far bank, and is lost if there is none.
class SpecialBridge : public SaveWithLevel, public ICanCarry, public ICanBuy {
public:
    Ref<SceneObject> bridgeRoll;  ///< Its pivot is on its axis, which runs along x.
    Ref<Collider> myCollider;
    SoundPath audioPickup = "event:/SFX/Bridge_Pickup";
    SoundPath audioDrop = "event:/SFX/Bridge_Drop";
    SoundPath audioDeploy = "event:/SFX/Bridge_Deploy";
    SoundPath audioDestroy = "event:/SFX/Bridge_Destroy";
    bool pickupable = true;

    static void Describe(Description<SpecialBridge>& self);

    Ref<SceneObject> GetSceneObject() override { return &Object(); }
    Ref<Collider> GetCollider() override { return myCollider; }
    bool OnPickup(Ref<PlayerBehaviour> who) override;
    void OnCarry(Ref<PlayerBehaviour> /*who*/) override {}
    void OnDrop(Ref<PlayerBehaviour> who) override;
    void TryToBridge(Direction dir, Ref<TilePit> pitHit);

    bool WasPurchased() const override { return purchased; }
    void SetBuyable(bool canBeBought) override;
    void Purchase() override { purchased = true; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { LetGo(); }

    void FollowCarrier();
    void LetGo();
    bool MayBeLaid() const;
    void Lay(const std::vector<Vec3>& cells, Direction dir);
    Sequence RollOut(Vec3 from, Vec3 to, float seconds, Direction dir);
    void Lose();

    Ref<PlayerBehaviour> liftingPlayer;
    Ref<BoxCollider> dummyCollider;
    float colliderBottomOffset = 0;
    float colliderDepth = 0;  ///< Half of it.
    bool beingCarried = false;
    bool deployed = false;
    bool destroyed = false;
    bool purchased = false;
};

}  // namespace Tarnwick
