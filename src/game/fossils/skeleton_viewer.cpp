#include "game/fossils/skeleton_viewer.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/save_with_level.h"
#include "game/fossils/fossil_piece.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kCopySuffix = "(Clone)";

}  // namespace

void SkeletonViewer::Describe(Description<SkeletonViewer>& self) {
    self.Operation("BuildSkeleton", &SkeletonViewer::BuildSkeleton);
}

void SkeletonViewer::OnCreate() {
    MakeTemp();
}

void SkeletonViewer::MakeTemp() {
    temp = SceneObject::Create("temp");
    temp->SetPosition(Position());
}

void SkeletonViewer::BuildSkeleton(const SkeletonData& skeletonData) {
    // Laying out a second skeleton needs a place to start from again.
    if (!temp || temp->WillBeDestroyed()) MakeTemp();
    for (const FossilData& saved : skeletonData.savedPieces) {
        if (const Ref<SceneObject> piece = LayOut(saved)) piece->SetParent(temp, Keep::LocalPose);
    }

    const std::vector<Ref<Rigidbody>> bodies = temp->GetAllInChildren<Rigidbody>();
    centroid = temp->Position();
    if (!bodies.empty()) {
        Vec3 sum;
        for (const auto& body : bodies) sum += body->Position();
        centroid = sum / static_cast<float>(bodies.size());
    }
    Object().SetPosition(centroid);
    for (const auto& body : bodies) body->Object().SetParent(&Object());
    Object().SetPosition(temp->Position());
    temp->Destroy();
}

Ref<SceneObject> SkeletonViewer::LayOut(const FossilData& saved) {
    const Ref<SceneObject> source = Resources().Template(saved.assetName);
    const std::optional<SaveTransform> pose = SaveTransform::Parse(saved.transformData);
    if (!source || !pose) {
        Log::Warning(*this, "{} can't show '{}': it has no such piece, or no usable place for it.", Name(),
                     saved.assetName);
        return {};
    }

    const Ref<SceneObject> piece = Instantiate(source);
    if (piece->name.ends_with(kCopySuffix)) piece->name.resize(piece->name.size() - kCopySuffix.size());
    if (const auto fossil = piece->Get<FossilPiece>()) fossil->SetEnabled(false);
    // A body that detects no collisions has every shape below it off, the piece's own collider too.
    if (const auto body = piece->Get<Rigidbody>()) body->isKinematic = true;
    for (const auto& collider : piece->GetAllInChildren<Collider>()) collider->SetEnabled(false);
    // Saved, it would come back on the next visit as a loose piece that anyone could take; and its start would wake
    // the piece.
    if (const auto savable = piece->Get<SaveWithLevel>()) {
        savable->SetEnabled(false);
        savable->Remove();
    }
    pose->ApplyTo(*piece, true);
    return piece;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SkeletonViewer>;
