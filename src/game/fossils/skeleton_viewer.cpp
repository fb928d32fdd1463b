#include "game/fossils/skeleton_viewer.h"

#include "engine/physics/collider.h"
#include "game/fossils/fossil_initializer.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/skeleton_utility.h"

namespace Tarnwick {

void SkeletonViewer::Describe(Description<SkeletonViewer>& self) {
    self.Operation("BuildSkeleton", &SkeletonViewer::BuildSkeleton);
}

void SkeletonViewer::BuildSkeleton(const SkeletonData& skeletonData) {
    SkeletonUtility::Pieces pieces;
    for (const FossilData& saved : skeletonData.savedPieces) {
        const Ref<SceneObject> object = SpawnLevelObject({saved.assetName, saved.transformData, ""}, &Object());
        if (!object) continue;
        pieces.push_back(object->Get<FossilPiece>());
        for (const auto& collider : object->GetAllInChildren<Collider>()) collider->SetEnabled(false);
        if (const auto body = object->Get<Rigidbody>()) body->isKinematic = true;
        // It would wake the piece, and have it saved with the level.
        if (const auto initializer = object->Get<FossilInitializer>()) initializer->Remove();
    }
    EraseDead(pieces);
    const Vec3 shift = Position() - SkeletonUtility::GetCenter(pieces);
    for (const auto& piece : pieces) {
        piece->SetEnabled(false);
        piece->Object().SetPosition(piece->Position() + shift);
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SkeletonViewer>;
