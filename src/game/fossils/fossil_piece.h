#pragma once

#include "engine/animation/animator.h"
#include "game/core/cached_rigidbody.h"
#include "game/core/interactions.h"
#include "game/fossils/fossil_piece_properties.h"
#include "game/fossils/fossil_tag.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
class SoundEmitter;
}  // namespace Engine

namespace Tarnwick {

class BigFossil;
class CompleteSkeleton;
class FossilBroken;
class FossilConnector;
class FossilInitializer;
class FossilVisuals;
class SchematicDoorTemplate;

/// One bone of a skeleton in its slab of rock. Players brush it, drag it and snap it to others. While it is linked to
/// another piece it has no body, so an assembly stands still. Each concern has a source file of its own.
class FossilPiece : public Component, public ICanDrag, public ICanDamage, public ICanCrush, public ICanFall {
public:
    static inline Event<Ref<FossilPiece>> OnFossilDestroyed;

    Ref<Collider> myCollider;
    Ref<Rigidbody> myRigidbody;
    Ref<FossilVisuals> fossilVisuals;
    AnimatorRef myAnimator;
    Ref<SceneObject> damageFxPrefab;  ///< Its first child holds the particles.
    Ref<FossilBroken> brokenPrefab;
    Vec2 placementSize{1, 1};  ///< Cells across and in depth.
    bool symmetrical = false;  ///< It also fits an outline turned half round.
    int scoreValue = 1;
    std::vector<FossilTag> fossilTags;
    float connectorScanRadius = 0.2f;
    float mossGrowTime = 8;     ///< Seconds.
    Vec3 fxOffset{0, 0.1f, 0};  ///< Of the completion effect.
    FossilPieceProperties myProperties;

    std::vector<Ref<FossilConnector>> connectors;
    std::vector<Ref<FossilPiece>> connectedFossils;  ///< One slot for each connector.
    std::vector<Ref<FossilPiece>> mySkeletonFossils;
    std::vector<Ref<PlayerBehaviour>> attachedPlayers;  ///< In the order in which they took hold.
    std::vector<Ref<SchematicDoorTemplate>> onTemplates;
    Ref<CompleteSkeleton> mySkeleton;
    bool isComplete = false;
    bool isQuestComplete = false;
    bool claimedByDoor = false;
    bool wasSubmitted = false;
    bool destructable = false;  ///< From shortly after its start, so that what unearthed it can't break it.
    bool falling = false;
    bool mossy = false;

    static void Describe(Description<FossilPiece>& self);

    void UpdateVisuals(bool instant);
    void SetWorldType(World worldType);
    Ref<FossilInitializer> GetInitializer() const;
    bool IsBig() const;
    bool IsBuried() const;

    // Its body

    /// Tells whether it has one.
    bool ConnectRigidbody();
    /// Gives it a body that can move, unless it has one.
    void ReaddRigidbody();
    /// True gives it a body if it lacks one; false leaves the body where it is.
    void SetRigidbody(bool active);
    void SetRigidbodyDelayed(bool active);
    void SetCollider(bool active);
    void MakeNonInteractive();
    void DitchVelocity();

    // Damage and loss

    bool OnDamage(float amount, Ref<SceneObject> damager) override;
    void OnBreak() override;
    bool OnCrush() override;
    void OnFall() override;
    void Exploded();

    // Dirt and moss

    void GetDirty();
    void GetAllClean();
    void ApplyMoss();
    /// Sets the moss back by one stroke of the brush.
    void SweepMoss();

    // Dragging

    bool BeingUsedByPlayer() const override { return !attachedPlayers.empty(); }
    bool OnGrab(Ref<PlayerBehaviour> player) override;
    void OnRelease(Ref<PlayerBehaviour> player) override;
    void OnLockRotation() override;
    void OnLockPosition() override;
    void OnLockReset() override;
    Vec3 GetLookTarget(Vec3 /*from*/) const override { return Position(); }
    /// Ends every holder's drag. They stay listed until they let go of the button.
    void BreakJointConnections();

    // Snapping

    /// Snaps to the open connectors in reach.
    virtual void MakeConnections();
    void ConnectTo(Ref<FossilConnector> theirConnector, Ref<FossilConnector> myConnector);
    void SetConnectorColliders(bool enabled);

    // Links

    /// Tells whether it is linked to any piece.
    bool SocketCheck() const;
    /// Has its group made a skeleton, if no connector of it is open.
    void Validate();
    void BreakConnections();
    void GetConnected(Ref<FossilPiece> fossil);
    void GetDisconnected(Ref<FossilPiece> fossil);
    /// The resource names of the linked pieces, in slot order.
    std::vector<std::string> GetConnectedFossilNames() const;

    // Skeletons and the outlines of doors

    bool OnSlab() const { return !onTemplates.empty(); }
    /// With none and false it forgets every outline.
    void SetOnSlab(Ref<SchematicDoorTemplate> outline, bool isOnSlab);
    void ShowWasAligned(bool isAligned);
    void SetSkeleton(Ref<CompleteSkeleton> skeleton);
    void BreakSkeleton();
    void ShowConnected();
    Vec3 GetSkeletonCenter() const;
    /// Consumes the piece. Run it on the piece itself.
    Sequence MarkFossilComplete(float delay, bool isSchematic);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RemoveRigidbody();
    /// The connectors of other pieces that reach into a sphere around one of its own.
    std::vector<Ref<FossilConnector>> ConnectorsNear(const FossilConnector& own, float radius) const;

private:
    Sequence Awaken();
    void CacheRigidbody();

    void SetupAudio();
    void HandlePlayerSweep(Ref<PlayerBehaviour> player, Vec3 position);
    void SweepAudio(bool allClean, bool isMoss);
    Sequence GrowMoss();
    void GotMossy();

    void Straighten();

    bool CanSnap() const { return !mossy && !OnSlab() && !IsBuried(); }
    void ShowIfWillSnap();
    Sequence Snap(Ref<FossilConnector> theirConnector, Ref<FossilConnector> myConnector);
    Sequence SnapTowards(Ref<SceneObject> pivot, Vec3 position, Quat rotation);
    void StopSnapIfBlocked(const Collider& obstacle);

    void Link(Ref<FossilConnector> myConnector, Ref<FossilConnector> theirConnector);
    void ReconnectOnInitialize();
    void RestIfLinked();

    std::optional<CachedRigidbody> cachedRigidbody;
    float normalMass = 1;
    Ref<ParticleSystem> damageFx;
    float lastReleaseTime = 0;

    Ref<SoundEmitter> audioEmitterNormal;
    Ref<SoundEmitter> audioEmitterMoss;
    SequenceHandle gettingMossy;
    float currentGrowValue = 0;  ///< Seconds that the moss has grown.
    bool wasMossy = false;

    SequenceHandle showingConnected;
    Ref<FossilConnector> currentSnapConnector;
    Ref<SceneObject> currentSnapTarget;
    bool isSnapping = false;
    bool hasCollided = false;
};

}  // namespace Tarnwick
