// The skeleton manager's tools for making schematics.

#include "engine/render/camera.h"
#include "game/core/saver.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/skeleton_utility.h"

namespace Tarnwick {
namespace {

constexpr int kSnapshotSide = 512;
constexpr float kSnapshotHeight = 10;
/// Round the pieces' middles, so that the outer ones are in the picture whole.
constexpr float kSnapshotMargin = 1;

std::vector<Vec3> PositionsOf(const SkeletonUtility::Pieces& pieces) {
    std::vector<Vec3> positions;
    for (const auto& piece : pieces) {
        if (piece) positions.push_back(piece->Position());
    }
    return positions;
}

}  // namespace

Vec3 SkeletonUtility::GetCenter(const Pieces& pieces) {
    const std::vector<Vec3> positions = PositionsOf(pieces);
    Vec3 center;
    // The division stands inside the loop, so an empty list gives the default vector and never
    // divides by zero. The count is of the pieces that exist, without null entries.
    for (const Vec3& position : positions) center += position / static_cast<float>(positions.size());
    return center;
}

float SkeletonUtility::GetLargestXZDimension(const Pieces& pieces) {
    // Starts as a single point at the mean, which lies among the positions and so never widens the
    // box. Without pieces the result is 0.
    Bounds extent = Bounds::Around(GetCenter(pieces), {});
    for (const Vec3& position : PositionsOf(pieces)) extent.Include(position);
    return std::max(extent.Size().x, extent.Size().z);
}

int SkeletonUtility::fossilValue(const FossilPiece& fossil) {
    const FossilPieceProperties& state = fossil.myProperties;
    // A maximum of zero counts as perfectly clean, and likewise as whole below. A piece with score
    // 80, dirtiness 5 of 10 and full durability gives 80 * (1 + 0.25 * 1.5) = 110.
    const float clean = state.maxDirtiness > 0 ? 1 - state.currentDirtiness / state.maxDirtiness : 1;
    const float whole = state.maxDurability > 0 ? state.currentDurability / state.maxDurability : 1;
    return RoundToInt(fossil.scoreValue * (1 + 0.25f * (clean + whole)));
}

bool SkeletonUtility::FossilMatch(const FossilData& a, const FossilData& b) {
    if (a.assetName.empty() || a.assetName != b.assetName || a.symmetrical != b.symmetrical) return false;
    // The neighbours of a piece that is not symmetrical must agree in order. It is enough that b's
    // list begins with a's, so b may have more and the order of the arguments matters.
    if (!a.symmetrical)
        return std::ranges::mismatch(a.connectionNames, b.connectionNames).in1 == a.connectionNames.end();
    // On a symmetrical piece the neighbours may come in any order, but their number must agree.
    return a.connectionNames.size() == b.connectionNames.size() &&
           std::ranges::all_of(a.connectionNames, [&](const auto& name) { return Contains(b.connectionNames, name); });
}

int SkeletonUtility::CompareSkeletons(const SkeletonData& bluePrintSkeleton, const SkeletonData& candidateSkeleton) {
    const std::vector<FossilData>& wanted = bluePrintSkeleton.savedPieces;
    std::vector<FossilData> unpaired = candidateSkeleton.savedPieces;
    const auto name = &FossilData::assetName;
    // Besides the names, this settles that both lists are equally long and not empty, which the
    // subtraction and the division at the end rely on.
    if (wanted.empty() || !std::ranges::is_permutation(wanted, unpaired, {}, name, name)) return 0;

    for (const FossilData& piece : wanted) {
        const auto partner = std::ranges::find_if(unpaired, [&](const auto& each) { return FossilMatch(piece, each); });
        // A candidate piece can answer for one wanted piece only. If 2 of 3 find a partner, one
        // stays unpaired and the result is 67.
        if (partner != unpaired.end()) unpaired.erase(partner);
    }
    return RoundToInt(100.0f * (wanted.size() - unpaired.size()) / wanted.size());
}

void SkeletonUtility::SaveSnapshot(const std::string& schematicName, Vec3 skeletonCenter, float skeletonMaxDimension) {
    const Ref<SceneObject> tripod = SceneObject::Create("Snapshot");
    // The height is absolute, not above the skeleton's middle; the turn by 90 degrees points the
    // camera straight down.
    tripod->SetPose(WithY(skeletonCenter, kSnapshotHeight), FromEuler({90, 0, 0}));
    const Ref<Camera> main = Camera::Main();
    const Ref<Camera> camera = tripod->Add<Camera>();
    camera->SetEnabled(false);
    // Half the angle spans half the skeleton plus the margin, seen from the camera's height. A
    // dimension of 18 gives atan2(10, 10), which is 45 degrees, so the field of view is 90.
    camera->fieldOfView = 2 * Degrees(std::atan2(skeletonMaxDimension / 2 + kSnapshotMargin, kSnapshotHeight));
    if (main) {
        camera->profile = main->profile;
        camera->layers = main->layers;
    }
    // If no picture comes back nothing is stored, but the temporary camera is still destroyed.
    if (const auto picture = camera->Snapshot(Int2(kSnapshotSide))) {
        Saver::Instance()->SaveByteData(picture->EncodeJpeg(), SaveType::ScreenshotJPG, schematicName);
    }
    tripod->Destroy();
}

}  // namespace Tarnwick
