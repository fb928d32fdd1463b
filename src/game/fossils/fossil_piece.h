#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"
#include "game/core/cached_rigidbody.h"
#include "game/core/interactions.h"
#include "game/fossils/fossil_piece_properties.h"
#include "game/fossils/fossil_tag.h"

namespace Engine {
class ParticleSystem;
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
class FossilPiece : public Component,
                    public ContactListener,
                    public ICanDrag,
                    public ICanDamage,
                    public ICanCrush,
                    public ICanFall {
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
    bool SocketCheck() const { return !LinkedPieces().empty(); }
    /// In slot order, without the empty slots.
    std::vector<Ref<FossilPiece>> LinkedPieces() const;
    /// Has its group made a skeleton, if no connector of it is open.
    void Validate();
    void BreakConnections();
    void GetConnected(Ref<FossilPiece> fossil);
    void GetDisconnected(Ref<FossilPiece> fossil);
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
    /// The connectors of other pieces among what a query has found.
    std::vector<Ref<FossilConnector>> ForeignConnectors(const std::vector<Ref<Collider>>& colliders) const;
    std::vector<Ref<FossilConnector>> ConnectorsNear(const FossilConnector& own, float radius) const;

private:
    /// The latest snap, while it runs.
    struct SnapState {
        Ref<SceneObject> pivot;
        Ref<FossilConnector> connector;
        Ref<SceneObject> target;
        bool isSnapping = false;
        bool hasCollided = false;
    };

    Sequence Awaken();
    void CacheRigidbody();
    Sequence SetRigidbodyLater(bool active);

    void SetupAudio();
    void HandlePlayerSweep(Ref<PlayerBehaviour> player, Vec3 position);
    void SweepDirt();
    void SweepAudio(bool allClean, bool isMoss);
    Sequence GrowMoss();
    void ShowMoss(float amount);
    void WeighMoss();
    void GotMossy();

    void Straighten();

    bool CanSnap() const { return !mossy && !OnSlab() && !IsBuried(); }
    void ShowIfWillSnap();
    Sequence Snap(Ref<FossilConnector> theirConnector, Ref<FossilConnector> myConnector);
    Sequence SnapTowards(Ref<SceneObject> pivot, Vec3 position, Quat rotation);
    void EndSnap();
    void OnTriggerEnter(Collider& other) override { StopSnapIfBlocked(other); }
    void OnContactBegin(const Contact& contact) override { OnContactStay(contact); }
    void OnContactStay(const Contact& contact) override;
    void StopSnapIfBlocked(const Collider& obstacle);

    void Link(Ref<FossilConnector> myConnector, Ref<FossilConnector> theirConnector);
    void AcceptLink(Ref<FossilConnector> connector, Ref<FossilPiece> partner);
    void ReconnectOnInitialize();
    void RestIfLinked();
    void MatchBodyToLinks();

    std::optional<CachedRigidbody> cachedRigidbody;
    float normalMass = 1;
    Ref<ParticleSystem> damageFx;
    float lastReleaseTime = 0;
    float flashEnd = 0;
    SnapState snap;

    Ref<SoundEmitter> audioEmitterNormal;
    Ref<SoundEmitter> audioEmitterMoss;
    SequenceHandle gettingMossy;
    float currentGrowValue = 0;  ///< Seconds that the moss has grown.
    bool wasMossy = false;
};

}  // namespace Tarnwick
