#pragma once

#include "game/core/interactions.h"
#include "game/core/save_with_level.h"

namespace Tarnwick {

/// A crate, a stool or a stone that players drag as they do a fossil piece.
class Draggable : public SaveWithLevel, public ICanDrag, public ICanCrush {
public:
    bool isCrushable = true;
    Ref<Rigidbody> myRigidbody;
    std::vector<Ref<PlayerBehaviour>> attachedPlayers;

    static void Describe(Description<Draggable>& self);

    bool BeingUsedByPlayer() const override { return !attachedPlayers.empty(); }
    bool OnGrab(Ref<PlayerBehaviour> who) override;
    void OnRelease(Ref<PlayerBehaviour> who) override;
    void OnLockPosition() override { Constrain(Constraints::FreezePositionX | Constraints::FreezePositionZ); }
    void OnLockRotation() override { Constrain(Constraints::FreezeRotationY); }
    void OnLockReset() override { Constrain(Constraints::None); }
    Vec3 GetLookTarget(Vec3 /*from*/) const override { return Position(); }
    bool OnCrush() override;
    void BreakJointConnections();

    /// Its mass without a power-up.
    std::string GetExtraData() override;
    void ProcessExtraData(const std::string& extra) override;

private:
    void OnCreate() override;
    void OnDestroy() override { BreakJointConnections(); }

    /// False while it has no body, as on an elevator ride.
    bool ConnectRigidbody();
    void Constrain(Constraints constraints);

    std::optional<float> originalMass;
};

}  // namespace Tarnwick
