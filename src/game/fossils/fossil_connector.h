#pragma once

#include "engine/animation/animator.h"
#include "game/core/prelude.h"

namespace Engine {
class SphereCollider;
}

namespace Tarnwick {

class FossilPiece;

/// A place on a piece where another one attaches. It is a direct child of the piece, with +z pointing outward.
class FossilConnector : public Component {
public:
    static constexpr const char* kLayer = "FossilConnections";

    float colliderRadius = 0.1f;
    Ref<SceneObject> connectionIndicatorPrefab;
    AnimatorRef connectionAnimator;

    static void Describe(Description<FossilConnector>& self);

    Ref<FossilPiece> GetParentFossil() const;
    /// The piece's object, or its own if it has no piece.
    Ref<SceneObject> GetSnapTarget() const;

    bool IsMossy() const;
    bool IsBeingDragged() const;
    bool IsBuried() const;
    bool IsOnSlab() const;
    bool IsBigFossil() const;
    bool IsSmallFossil() const;
    /// Being linked already doesn't close a connector.
    bool IsOpen() const { return !IsBuried() && !IsBeingDragged() && !IsOnSlab() && !IsMossy(); }
    /// Whether it would take the other, were nobody holding either.
    bool WillConnect(const FossilConnector& other) const;

    /// The hint lasts only while it is given again every frame.
    void SetWillSnap(bool value);
    void SetConnected(bool value);
    void ShowConnect() { connectionAnimator.SetTrigger("newConnection"); }
    void SetVisible(bool value) { connectionAnimator.SetBool("visible", value); }
    void SetCollider(bool value);

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    void SetupConnectionIndicator();

    Ref<SphereCollider> myCollider;
    bool showingWillSnap = false;
    float willSnapIndicatorTime = 0;
};

/// A connector on a door's outline. It takes no part in play.
class SchematicConnector : public FossilConnector {
private:
    void OnStart() override { Object().Destroy(); }
};

}  // namespace Tarnwick
