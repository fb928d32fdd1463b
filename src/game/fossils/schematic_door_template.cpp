/*
 * Tracks the matching pieces on one outline and snaps the closest into place. Trigger contacts,
 * and a probe on enabling, fill `overlappingFossils`. Each frame the closest piece that no player
 * is using is tested against the loose limits, pulled nearer, and tested again against the tight
 * ones. A change in the tight result makes the parent door check all its outlines, and the door
 * may answer with `MarkComplete`, after which contacts and frames are ignored.
 */
#include "game/fossils/schematic_door_template.h"

#include "engine/audio/sound.h"
#include "engine/base/text.h"
#include "engine/physics/physics.h"
#include "game/fossils/chalk_sketch.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/schematic_door.h"
#include "game/grid/sweepy_dirt.h"

namespace Tarnwick {
namespace {

constexpr const char* kSoundAligned = "event:/SFX/Fossil_SnapToSchematic";
constexpr float kAlignSoundPause = 0.5f;

/// Within these a piece is pulled in.
constexpr float kLooseDistance = 0.25f;
constexpr float kLooseAngle = 30;
/// Within these it counts.
constexpr float kTightDistance = 0.033f;
constexpr float kTightAngle = 5;
constexpr float kSnapSpeed = 15;  ///< Per second.

constexpr float kTriggerHeight = 0.5f;
/// Reaches a piece that lies on its middle, and none beside it.
const Vec3 kProbeHalfSize{0.1f, 1, 0.1f};
constexpr float kSweptRadius = 1;
constexpr int kSweeps = 6;

/// Such a piece fits whichever way it is turned.
bool IsTriangle(const SceneObject& piece) {
    // The match is by name, so renaming a piece can change how it snaps.
    return HasText(piece.name, "Triangle");
}

/// A piece's connectors are triggers on its children too, and their coming and going says nothing about the piece.
Ref<FossilPiece> PieceOf(const Collider& collider) {
    // Only the direct parent is looked at, so a collider on the piece's own object or deeper down
    // goes unnoticed.
    const Ref<SceneObject> parent = collider.Object().Parent();
    return parent && !collider.IsTrigger() ? parent->Get<FossilPiece>() : nullptr;
}

}  // namespace

void SchematicDoorTemplate::Describe(Description<SchematicDoorTemplate>& self) {
    self.Field("desiredPiece", &SchematicDoorTemplate::desiredPiece);
    self.Field("sketch", &SchematicDoorTemplate::sketch);
}

void SchematicDoorTemplate::OnEnable() {
    myCollider = Get<BoxCollider>();
    CheckPreviousOverlap();
}

void SchematicDoorTemplate::OnStart() {
    AutoSizeCollider();
    if (sketch) sketch->Depict(*desiredPiece);
}

void SchematicDoorTemplate::AutoSizeCollider() {
    // The placement size is a flat footprint: its y becomes the depth of the box along z.
    if (myCollider) myCollider->SetSize({desiredPiece->placementSize.x, kTriggerHeight, desiredPiece->placementSize.y});
}

void SchematicDoorTemplate::CheckPreviousOverlap() {
    const LayerMask pieces = Layer("Interact");
    for (const auto& collider : Physics().OverlapBox(Position(), kProbeHalfSize, Object().Rotation(), pieces)) {
        AddOverlapFossil(PieceOf(*collider));
    }
}

void SchematicDoorTemplate::OnTriggerEnter(Collider& other) {
    AddOverlapFossil(PieceOf(other));
}

void SchematicDoorTemplate::OnTriggerExit(Collider& other) {
    // Once completed, the list and the pieces' claims stay as they are, even if contacts end.
    if (const auto piece = PieceOf(other); piece && !completed) RemoveOverlapFossil(piece);
}

void SchematicDoorTemplate::AddOverlapFossil(Ref<FossilPiece> piece) {
    if (completed || !piece || !desiredPiece || piece->Name() != desiredPiece->Name()) return;
    EraseDead(overlappingFossils);
    // A piece already listed stops here, so repeated contacts don't claim it twice.
    if (!AddUnique(overlappingFossils, piece)) return;
    piece->SetOnSlab(this, true);
    piece->claimedByDoor = true;
    if (overlappingFossils.size() == 1) ShowFilled();
}

void SchematicDoorTemplate::RemoveOverlapFossil(Ref<FossilPiece> piece) {
    if (EraseFirst(overlappingFossils, piece) && piece) {
        piece->SetOnSlab(this, false);
        // The piece may still lie on another outline, which keeps it claimed.
        piece->claimedByDoor = piece->OnSlab();
    }
    EraseDead(overlappingFossils);
    Run(ShowEmptyIfLeft());
}

Sequence SchematicDoorTemplate::ShowEmptyIfLeft() {
    // Another piece may arrive, or the same one return, within this frame; waiting keeps the
    // sketch from flickering to empty.
    co_await FrameEnd();
    if (overlappingFossils.empty()) ShowEmpty();
}

Ref<FossilPiece> SchematicDoorTemplate::GetClosestFossil() const {
    if (overlappingFossils.empty()) return {};
    return std::ranges::min(overlappingFossils, {}, [this](Ref<FossilPiece> piece) {
        // Missing or inactive pieces rank last instead of being dropped, so the result can still
        // be one of them if nothing better is listed.
        const bool present = piece && piece->Object().IsActive();
        return present ? Length(WithY(piece->Position() - Position(), 0)) : std::numeric_limits<float>::max();
    });
}

bool SchematicDoorTemplate::IsFossilAligned(float alignDistanceMax, float alignAngleMax) {
    const Ref<FossilPiece> piece = GetClosestFossil();
    if (!piece || Length(WithY(piece->Position() - Position(), 0)) > alignDistanceMax) return false;
    const float angle = Angle(Object().Rotation(), piece->Object().Rotation());
    const bool upright = angle < alignAngleMax;
    // A symmetrical piece turned by 170 degrees is 10 short of a half turn: that passes the loose
    // limit of 30 but not the tight one of 5. A triangle passes at any angle and leaves
    // `upsideDownFossil` as it was.
    if (!upright && !(piece->symmetrical && 180 - angle < alignAngleMax)) return IsTriangle(piece->Object());
    upsideDownFossil = !upright;
    return true;
}

void SchematicDoorTemplate::OnFrame() {
    if (completed) return;
    const Ref<FossilPiece> piece = GetClosestFossil();
    const bool loose = piece && !piece->BeingUsedByPlayer() && IsFossilAligned(kLooseDistance, kLooseAngle);
    // The piece is told only when the result changes, not on every frame.
    if (std::exchange(fossilAlignedLoose, loose) != loose && piece) piece->ShowWasAligned(loose);
    if (!loose) {
        fossilAlignedTight = false;
        return;
    }
    PullIntoPlace(piece->Object());
    // Tested after the pull, so it judges the pose the piece has just been given.
    const bool tight = IsFossilAligned(kTightDistance, kTightAngle);
    if (std::exchange(fossilAlignedTight, tight) != tight) FossilWasAligned();
}

void SchematicDoorTemplate::PullIntoPlace(SceneObject& piece) const {
    // At 60 frames per second the step is 15 / 60 = 0.25, so each frame closes a quarter of the
    // remaining gap: from 0.25 away, a piece is within 0.033 after 8 frames.
    const float step = Time().Delta() * kSnapSpeed;
    const Quat wanted = FromEuler({0, upsideDownFossil ? 180 : 0, 0}) * Object().Rotation();
    // The piece keeps its own height and moves only across the floor. A triangle takes the
    // outline's rotation at once.
    piece.SetPose(Lerp(piece.Position(), WithY(Position(), piece.Position().y), step),
                  IsTriangle(piece) ? Object().Rotation() : Lerp(piece.Rotation(), wanted, step));
}

void SchematicDoorTemplate::FossilWasAligned() {
    // Relies on `OnFrame` having just found a piece. Stopping it keeps leftover speed from
    // carrying it out of place.
    if (const auto body = GetClosestFossil()->Get<Rigidbody>()) body->velocity = body->angularVelocity = {};
    if (Time().Now() > nextAlignSoundTime) {
        Sound().PlayOneShot(kSoundAligned, Position());
        nextAlignSoundTime = Time().Now() + kAlignSoundPause;
    }
    // Comes last because the door may complete this very outline during the call.
    if (const auto door = Object().GetInParents<SchematicDoor>()) door->CheckIfComplete();
}

void SchematicDoorTemplate::ShowFilled() {
    for (const auto& collider : Physics().OverlapSphere(Position(), kSweptRadius)) {
        const Ref<SweepyDirt> dirt = collider->Get<SweepyDirt>();
        // The dirt is tested before each sweep, in case an earlier one has removed it.
        for (int sweep = 0; dirt && sweep < kSweeps; ++sweep) dirt->OnUse({});
    }
    SetWillSnap(false);
}

void SchematicDoorTemplate::ShowEmpty() {
    if (sketch && !completed) sketch->look = ChalkSketch::kEmpty;
}

void SchematicDoorTemplate::SetWillSnap(bool will) {
    if (sketch) sketch->look = will ? ChalkSketch::kWillSnap : ChalkSketch::kFilled;
}

void SchematicDoorTemplate::MarkComplete() {
    // Set first, so that nothing below can bring back the empty look; stopping the sequences also
    // drops a waiting `ShowEmptyIfLeft`.
    completed = true;
    ShowFilled();
    StopSequences();
    if (myCollider) myCollider->Remove();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SchematicDoorTemplate>;
