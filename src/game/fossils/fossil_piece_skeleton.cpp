// What skeletons and the outlines of doors ask of a piece.

#include "engine/physics/rigidbody.h"
#include "game/fossils/complete_skeleton.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/skeleton_utility.h"

namespace Tarnwick {
namespace {

constexpr float kFlashTime = 0.2f;
constexpr float kVanishTime = 1;

}  // namespace

void FossilPiece::SetOnSlab(Ref<SchematicDoorTemplate> outline, bool isOnSlab) {
    if (isOnSlab) {
        AddUnique(onTemplates, outline);
    } else if (outline) {
        EraseFirst(onTemplates, outline);
    } else {
        onTemplates.clear();
    }
    myAnimator.SetBool("onSlab", OnSlab());
    // A piece may lie on several outlines, so the alignment is dropped only when the last one is
    // gone.
    if (!OnSlab()) ShowWasAligned(false);
}

void FossilPiece::ShowWasAligned(bool isAligned) {
    if (isAligned) GetAllClean();
    myAnimator.SetBool("alignedOnSlab", isAligned);
}

void FossilPiece::SetSkeleton(Ref<CompleteSkeleton> skeleton) {
    // The old skeleton has to be left before the new one is stored, because BreakSkeleton empties
    // mySkeleton and may clear the parent.
    if (mySkeleton) BreakSkeleton();
    mySkeleton = skeleton;
    skeleton->AddFossil(this);
    Object().SetParent(skeleton->fossilParent);
}

void FossilPiece::BreakSkeleton() {
    // The member is emptied before BreakApart runs, so a call that came back here would find no
    // skeleton to break again.
    const Ref<CompleteSkeleton> skeleton = std::exchange(mySkeleton, {});
    if (skeleton && !skeleton->Object().IsDying()) {
        skeleton->BreakApart();
    } else if (!Object().IsDying()) {
        // A piece without a living skeleton is still taken off its parent. That is how a grab
        // lifts it off the pivot of a running snap.
        Object().SetParent({});
    }
}

void FossilPiece::ShowConnected() {
    // Links that are made within 0.2 seconds of each other share one flash.
    if (Time().Now() < flashEnd) return;
    flashEnd = Time().Now() + kFlashTime;
    myAnimator.SetTrigger("showConnected");
}

Vec3 FossilPiece::GetSkeletonCenter() const {
    // The list may hold nothing but pieces that are gone, so living members are looked for instead
    // of testing whether it is empty.
    const bool alone = std::ranges::none_of(mySkeletonFossils, [](const auto& member) { return bool(member); });
    return alone ? Position() : SkeletonUtility::GetCenter(mySkeletonFossils);
}

Sequence FossilPiece::MarkFossilComplete(float delay, bool isSchematic) {
    // Must be set before the links are broken, since GetDisconnected reads it to decide whether
    // the piece gets a body again.
    wasSubmitted = true;
    // Without this a piece with a body could drop during the delay, and the effect is shown at the
    // place where it then is.
    if (ConnectRigidbody()) myRigidbody->useGravity = false;
    BreakJointConnections();
    co_await Seconds(delay);

    if (const auto utility = SkeletonUtility::Instance()) utility->ShowCompleteFX(Position() + fxOffset, isSchematic);
    myAnimator.SetTrigger(isSchematic ? "completeSchematic" : "complete");
    BreakConnections();
    co_await FrameEnd();
    Object().Destroy(kVanishTime);
}

}  // namespace Tarnwick
