#pragma once

#include "engine/animation/animator.h"
#include "game/core/interactions.h"

namespace Engine {
class BoxCollider;
class ParticleSystem;
}  // namespace Engine

namespace Tarnwick {

class ConversationNPC;
class PromptFactory;

/// The counter of a stall. Grabbing it buys a copy of the item on display, straight into the buyer's hands. In the lab
/// it hides its parent, the whole stall, until the keeper has been found.
class ItemShop : public Component, public ICanDrag, public ICanTouch {
public:
    Ref<ConversationNPC> shopKeeperDialog;
    HiddenPeople hiddenPerson = HiddenPeople::LampPerson;
    int cost = 250;
    Ref<SceneObject> itemPrefab;
    Ref<SceneObject> itemDisplay;    ///< Shown while in stock.
    Ref<BoxCollider> itemSpawnZone;  ///< Must be clear for the display to come back.
    Ref<SceneObject> itemSpawnTransform;
    LayerMask spawnCheckMask;
    float restockScanRate = 1;  ///< Seconds.
    AnimatorRef priceAnimator;
    Ref<ParticleSystem> restockFX;
    Ref<PromptFactory> showPrompt;

    static void Describe(Description<ItemShop>& self);

    bool OnGrab(Ref<PlayerBehaviour> who) override;
    bool BeingUsedByPlayer() const override { return false; }
    void OnRelease(Ref<PlayerBehaviour> /*who*/) override {}
    void OnLockRotation() override {}
    void OnLockPosition() override {}
    void OnLockReset() override {}
    Vec3 GetLookTarget(Vec3 relativeTo) const override { return relativeTo; }
    void OnTouchStart(Ref<PlayerBehaviour> who) override;
    void OnTouchEnd(Ref<PlayerBehaviour> who) override;

    /// A first talk counts as finding the keeper.
    void DoneTalking();
    bool CanAfford() const;
    bool FirstTimeTalking() const;
    bool ShopUnlocked() const;
    bool ItemAvailable() const { return itemDisplay->IsActive(); }
    void SetItemDisplay(bool value) { itemDisplay->SetActive(value); }
    /// Chooses what the keeper will say.
    void ChangeText();

private:
    void OnStart() override;

    Sequence Open();
    void SellTo(Ref<PlayerBehaviour> buyer);
    Sequence Restock();
    bool IsSpawnZoneClear() const;
    void RefreshPrompt();

    std::vector<Ref<PlayerBehaviour>> touchingPlayers;
};

}  // namespace Tarnwick
