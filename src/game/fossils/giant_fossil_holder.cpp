/*
 * Compares one giant piece with its place in the skeleton each frame and treats it as out of
 * range, in snap range or aligned. In snap range a piece that nobody holds is drawn closer; on
 * alignment it is locked and the schematic is told. None of this starts until the holders it
 * depends on have their own pieces aligned.
 */
#include "game/fossils/giant_fossil_holder.h"

#include "engine/audio/sound.h"
#include "game/fossils/giant_fossil.h"
#include "game/fossils/giant_fossil_schematic.h"

namespace Tarnwick {
namespace {

constexpr const char* kSoundSnap = "event:/SFX/GiantFossil_Snap";

}  // namespace

void GiantFossilHolder::Describe(Description<GiantFossilHolder>& self) {
    self.Field("myGiantFossil", &GiantFossilHolder::myGiantFossil);
    self.Field("mySchematic", &GiantFossilHolder::mySchematic);
    self.Field("dependencies", &GiantFossilHolder::dependencies);
    self.Field("isRunning", &GiantFossilHolder::isRunning);
    self.Field("finalAlignDist", &GiantFossilHolder::finalAlignDist);
    self.Field("finalAlignAngle", &GiantFossilHolder::finalAlignAngle);
    self.Field("snapAlignDist", &GiantFossilHolder::snapAlignDist);
    self.Field("snapAlignAngle", &GiantFossilHolder::snapAlignAngle);
    self.Field("snapSpeed", &GiantFossilHolder::snapSpeed);
    self.Operation("Initialize", &GiantFossilHolder::Initialize);
}

bool GiantFossilHolder::DependenciesComplete() const {
    // An empty list counts as complete, while a missing holder in the list blocks this one.
    return std::ranges::all_of(dependencies,
                               [](const Ref<GiantFossilHolder>& holder) { return holder && holder->inAlignment; });
}

void GiantFossilHolder::Initialize(Ref<GiantFossil> giantFossil) {
    myGiantFossil = giantFossil;
    Object().SetActive(true);
}

void GiantFossilHolder::OnFrame() {
    if (!isRunning || !myGiantFossil || !DependenciesComplete()) return;
    GiantFossil& piece = *myGiantFossil;
    // Judged on the pose at the start of the frame, before the pull.
    const Vec3 offset = piece.Position() - Position();
    alignDist = dot(offset, offset);
    alignAngle = Angle(Object().Rotation(), piece.Object().Rotation());

    // Distances are squared: at 1.2 units the value is 1.44, inside the default snap limit of 2
    // but not yet inside the final limit of 1.
    const bool inRange = alignDist < snapAlignDist && alignAngle < snapAlignAngle;
    if (inRange != inSnapRange) {
        inSnapRange = inRange;
        piece.SetWillSnap(inRange);
    }
    if (!inRange) {
        piece.SetAligned(false);
        piece.SetWillSnap(false);
        return;
    }
    // The pull goes on after alignment and takes the piece from the final limits towards the exact
    // pose, until the schematic clears isRunning.
    if (!piece.BeingUsedByPlayer()) PullIn();

    const bool aligned = alignDist < finalAlignDist && alignAngle < finalAlignAngle;
    if (aligned == inAlignment) return;
    // Set before the schematic is told, because FossilAligned reads this flag on the holders, this
    // one included.
    inAlignment = aligned;
    if (!aligned) return piece.SetAligned(false);
    Sound().PlayOneShot(kSoundSnap, Position());
    piece.SetAligned(true);
    if (mySchematic) mySchematic->FossilAligned();
}

void GiantFossilHolder::PullIn() {
    SceneObject& piece = myGiantFossil->Object();
    const float share = Time().Delta() * snapSpeed;
    // At a snapSpeed of 10, a frame of 0.02 seconds closes a fifth of the gap: 1 unit, then 0.8,
    // then 0.64.
    piece.SetPose(Lerp(piece.Position(), Position(), share), Lerp(piece.Rotation(), Object().Rotation(), share));
}

void GiantFossilHolder::CheckContent(std::vector<std::string>& faults) const {
    if (Object().IsTemplate()) return;
    if (!myGiantFossil) faults.emplace_back("The holder waits for no giant fossil.");
    if (!mySchematic) faults.emplace_back("The holder tells no schematic when its piece is in.");
}

}  // namespace Tarnwick

template class Registered<Tarnwick::GiantFossilHolder>;
