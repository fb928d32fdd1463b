#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/interactions.h"

namespace Tarnwick {

class TilePit;

/// A stack of boards. Once somebody has carried it, it covers the first cell of pit that it falls into.
class SpecialPlatform : public Component, public ICanCarry, public ContactListener {
public:
    Ref<Collider> myCollider;
    float carryHeight = 1;

    static void Describe(Description<SpecialPlatform>& self);

    Ref<SceneObject> GetSceneObject() override { return &Object(); }
    Ref<Collider> GetCollider() override { return myCollider; }
    bool OnPickup(Ref<PlayerBehaviour> who) override;
    void OnCarry(Ref<PlayerBehaviour> /*who*/) override {}
    void OnDrop(Ref<PlayerBehaviour> /*who*/) override { LetGo(); }
    void SwapToPlatform(Ref<TilePit> pit);

private:
    void OnFrame() override;
    void OnDestroy() override { LetGo(); }
    void OnTriggerEnter(Collider& other) override;

    void FollowCarrier();
    void LetGo();

    Ref<PlayerBehaviour> liftingPlayer;
    Ref<BoxCollider> dummyCollider;
    bool beingCarried = false;
    bool hasBeenCarried = false;
    bool deployed = false;
};

}  // namespace Tarnwick
