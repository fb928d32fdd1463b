#pragma once

#include "game/fossils/fossil_piece.h"

namespace Tarnwick {

/// A piece light enough to be carried instead of dragged. Put down, it snaps from further away than others, and
/// settles into an outline that wants it. Its first child is its look.
class SmallFossil : public FossilPiece, public ICanCarry {
public:
    Event<Ref<PlayerBehaviour>> OnPickedUp;
    Event<Ref<PlayerBehaviour>> OnDropped;

    std::vector<Ref<Component>> disableOnCarry;
    std::vector<Ref<SceneObject>> disableObjectsOnCarry;
    bool snapToPlayer = false;  ///< It is carried at `carryOffsetRotation`, not as it lay.
    bool turnPlayerOnPickup = true;
    Vec3 carryOffsetRotation;
    float visualCarryHeight = 0.33f;
    float pickupRange = 0.1f;  ///< Reach beyond its own size, as a fraction of that.
    float playerMovementPenalty = 0;

    static void Describe(Description<SmallFossil>& self);

    bool BeingUsedByPlayer() const override { return isHeld; }
    bool OnGrab(Ref<PlayerBehaviour> /*player*/) override { return false; }
    void MakeConnections() override;

    Ref<SceneObject> GetSceneObject() override { return &Object(); }
    Ref<Collider> GetCollider() override { return myCollider; }
    bool OnPickup(Ref<PlayerBehaviour> player) override;
    void OnCarry(Ref<PlayerBehaviour> /*player*/) override {}
    void OnDrop(Ref<PlayerBehaviour> player) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void GoToCarryPosition();
    void LeaveTemplate();
    void UnburdenCarrier();
    void SetLayers(Layer value);
    Sequence ScanForTemplates();

    Ref<PlayerBehaviour> liftingPlayer;
    Ref<SchematicDoorTemplate> myTemplate;
    Layer layer;
    float colliderDepth = 0;  ///< From its middle to its near face.
    bool isHeld = false;
    bool destroyed = false;
};

}  // namespace Tarnwick
