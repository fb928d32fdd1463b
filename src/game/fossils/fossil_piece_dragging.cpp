// A piece in the players' hands, and how it rights itself when they let go.

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/fossils/fossil_piece.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr float kMinAngle = 10;
constexpr float kAdjustSpeed = 2;
/// Degrees. Turning a piece that is this level would only keep its body awake.
constexpr float kLevel = 0.1f;
constexpr const char* kSoundLetGo = "event:/SFX/Fossil_Drop";

}  // namespace

bool FossilPiece::OnGrab(Ref<PlayerBehaviour> player) {
    BreakConnections();
    ReaddRigidbody();
    AddUnique(attachedPlayers, player);
    if (myRigidbody) {
        if (IsBuried()) myRigidbody->isKinematic = true;
        myRigidbody->mass = normalMass * player->DragStrength();
        player->OnDragStart(&Object());
    }
    PlayerManager::Instance()->FossilGrabbed(true);
    return true;
}

void FossilPiece::OnRelease(Ref<PlayerBehaviour> player) {
    EraseFirst(attachedPlayers, player);
    EraseDead(attachedPlayers);
    player->OnDragEnd(&Object());
    if (ConnectRigidbody()) {
        lastReleaseTime = Time().Now();
        BreakSkeleton();
        if (attachedPlayers.empty()) {
            Sound().PlayOneShot(kSoundLetGo, Position());
            myRigidbody->mass = normalMass;
            MakeConnections();
        }
        OnLockReset();
    }
    if (const auto players = PlayerManager::Instance()) players->FossilGrabbed(false);
}

void FossilPiece::BreakJointConnections() {
    for (const auto& player : std::vector(attachedPlayers)) {
        if (player) player->OnDragEnd(&Object());
    }
}

void FossilPiece::OnLockRotation() {
    if (ConnectRigidbody()) myRigidbody->constraints = Constraints::FreezeRotation;
}

void FossilPiece::OnLockPosition() {
    // Pinned at its middle and free to tilt, it would dig an edge into the floor.
    constexpr Constraints kOnlyYaw =
        Constraints::FreezePosition | Constraints::FreezeRotationX | Constraints::FreezeRotationZ;
    if (ConnectRigidbody()) myRigidbody->constraints = kOnlyYaw;
}

void FossilPiece::OnLockReset() {
    if (ConnectRigidbody()) myRigidbody->constraints = Constraints::None;
}

void FossilPiece::Straighten() {
    if (falling || !myCollider || Angle(Object().Up(), kUp) < kLevel || myCollider->WorldBounds().min.y < 0) return;
    // The tilt is measured between the two triples of angles, taken as plain vectors.
    const Vec3 angles = Object().LocalEuler();
    const Vec3 upright(0, angles.y, 0);
    if (angles.y == 0 || Angle(angles, upright) <= kMinAngle) return;
    Object().SetRotation(Lerp(Object().Rotation(), FromEuler(upright), Time().Delta() * kAdjustSpeed));
}

}  // namespace Tarnwick
