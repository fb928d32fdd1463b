#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_path.h"
#include "game/core/interactions.h"
#include "game/core/save_with_level.h"
#include "game/items/use_bubble.h"
#include "game/progression/can_buy.h"

namespace Engine {
class BoxCollider;
}

namespace Tarnwick {

class PromptFactory;

/// A pit prop. Players carry it, put it down and set it up; it then keeps the roof off the cells around it. If it has
/// ever had to, the roof comes down when it breaks.
class Support : public SaveWithLevel,
                public ICanDamage,
                public ICanDig,
                public ICanUse,
                public ICanCarry,
                public ICanBuy,
                public ICanTouch {
public:
    Event<Ref<PlayerBehaviour>> OnPickedUp;
    Event<Ref<PlayerBehaviour>> OnDropped;

    AnimatorRef myAnimator;
    Ref<SceneObject> deployedColliderGroup;
    Ref<SceneObject> floorDeployed;                ///< Has the decal that marks the protected cells.
    std::vector<Ref<Collider>> deployedColliders;  ///< Each needs floor, and room.
    LayerMask dontOverlap;
    int protectionRangeX = 1;  ///< Cells to each side.
    int protectionRangeY = 1;
    float deploySnapTime = 0.3f;
    float durability = 3;
    float vibrationStrength = 2;
    Ref<PromptFactory> promptFactory;

    AnimatorRef placementPreviewAnimator;
    std::vector<Ref<SceneObject>> keepSnapped;  ///< They glide to the cell where it would stand.
    float platformLerp = 2;

    std::vector<Ref<Component>> disableOnCarry;
    std::vector<Ref<SceneObject>> disableObjectsOnCarry;
    bool pickupable = true;
    float pickupRange = 0.1f;  ///< Reach beyond its own size, as a fraction of that.
    float playerMovementPenalty = 0;

    SoundPath audioPickup = "event:/SFX/Support_Pickup";
    SoundPath audioDrop = "event:/SFX/Support_Drop";
    SoundPath audioDestroy = "event:/SFX/Support_Destroy";
    SoundPath audioDeploy = "event:/SFX/Support_Deploy";
    SoundPath audioDamage = "event:/SFX/Support_Damage";

    bool deployed = false;
    bool blockedCaveIn = false;
    std::vector<Vec2> protectedTiles;

    static void Describe(Description<Support>& self);

    /// A player's attempt may be refused. Instantly, it is neither tested nor heard.
    virtual void Deploy(bool instantly);
    bool IsStanding() const { return deployed && !broken; }
    void ShowProtectingTile(Vec2 /*gridPosition*/) {}
    void PlayDamageSound();

    bool OnUse(Ref<PlayerBehaviour> who) override;
    void OnTouchStart(Ref<PlayerBehaviour> who) override;
    void OnTouchEnd(Ref<PlayerBehaviour> who) override;

    Ref<SceneObject> GetSceneObject() override { return &Object(); }
    Ref<Collider> GetCollider() override;
    bool OnPickup(Ref<PlayerBehaviour> who) override;
    void OnCarry(Ref<PlayerBehaviour> /*who*/) override {}
    void OnDrop(Ref<PlayerBehaviour> who) override;
    void ForceDrop() { OnDrop(liftingPlayer); }

    float GetDurability() const override { return durability; }
    float GetVibration() const override { return vibrationStrength; }
    DigResult OnDig(float digPower) override;
    bool OnDamage(float amount, Ref<SceneObject> damager) override;
    void OnBreak() override;

    bool WasPurchased() const override { return purchased; }
    void SetBuyable(bool canBeBought) override;
    void Purchase() override { purchased = true; }

    std::string GetExtraData() override;
    void ProcessExtraData(const std::string& extra) override { Run(Restore(extra)); }

protected:
    void OnDestroy() override;

private:
    void OnCreate() override;
    void OnStart() override { Run(ConfigureAfterLoad()); }
    void OnFrame() override;

    Sequence Restore(std::string extra);
    Sequence ConfigureAfterLoad();
    void ConfigureSelf();
    void Wear(float amount);
    Sequence Collapse();

    Vec3 SnappedPosition() const;
    Quat SnappedRotation() const;
    std::vector<Vec2> GetProtectedTiles() const;
    bool WontOverlapOthers();
    bool WillDeployerColliderFit();
    void UpdatePreview();
    Sequence MoveOntoCell();
    void SwapColliders();
    void Stand();

    void GoToCarryPosition();
    void LeaveHands();
    void ListenForLanding();
    bool CanBeUsed() const;

    Ref<BoxCollider> myCollider;  ///< Of the bundle; gone once it is deployed.
    Ref<PlayerBehaviour> liftingPlayer;
    UseBubble useBubble;
    Vec3 previewTargetPosition;
    std::optional<std::pair<Vec3, Quat>> lastPose;  ///< The one that the preview has judged.
    bool isHeld = false;
    bool onGround = false;
    bool purchased = false;
    bool broken = false;
};

class SupportHelper : public Component {};

}  // namespace Tarnwick
