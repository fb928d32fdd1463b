#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_instance.h"
#include "engine/audio/sound_path.h"
#include "engine/physics/contact_listener.h"
#include "game/core/interactions.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Tarnwick {

/// One huge bone of the final level's skeleton. It takes several players, or a strong one, to drag it, and it smashes
/// what it is pushed into: tiles are dug, pieces cracked and creatures knocked out, while players come to no harm.
/// Its `GiantFossilHolder` pulls it home; once it lies there it has no body and can't be moved again.
class GiantFossil : public Component, public ContactListener, public ICanDrag {
public:
    std::vector<Ref<Collider>> myColliders;  ///< What players look at; all are switched off once the skeleton is done.
    AnimatorRef myAnimator;                  ///< Bools "willSnap" and "isAligned", trigger "complete".
    std::vector<Ref<ParticleSystem>> myCompleteFX;
    SoundPath audioScrape;  ///< A loop while it is dragged, louder as it moves faster.
    float scrapeVolume = 1;
    SoundPath audioSmash;  ///< When it knocks something out.
    bool smashTiles = true;
    bool smashFossils = true;
    bool damageEverything = true;

    std::vector<Ref<PlayerBehaviour>> attachedPlayers;
    Ref<Rigidbody> myRigidbody;
    float originalMass = -1;
    Layer playerLayer;

    static void Describe(Description<GiantFossil>& self);

    bool BeingUsedByPlayer() const override { return !attachedPlayers.empty(); }
    bool OnGrab(Ref<PlayerBehaviour> who) override;
    void OnRelease(Ref<PlayerBehaviour> who) override;
    void OnLockPosition() override;
    void OnLockRotation() override;
    void OnLockReset() override;
    Vec3 GetLookTarget(Vec3 relativeTo) const override;

    void SetWillSnap(bool willSnap);
    /// Aligned, it lets its players go and loses its body for good.
    void SetAligned(bool aligned);
    /// The skeleton is whole: nothing touches the piece any more.
    void SetComplete();
    void ShowComplete();
    /// Ends the drag of every player on it; they stay listed until they let go of the button.
    void BreakJointConnections();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnContactBegin(const Contact& contact) override { Smash(contact); }
    void OnContactStay(const Contact& contact) override { Smash(contact); }
    void CheckContent(std::vector<std::string>& faults) const override;

    bool ConnectRigidbody();
    void Constrain(Constraints constraints);
    void Smash(const Contact& contact);
    /// Lets every player on it go, as if they had let go of the button.
    void ReleaseAllPlayers();

    SoundInstance scrape;
};

}  // namespace Tarnwick
