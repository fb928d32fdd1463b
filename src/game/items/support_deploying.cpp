// Where a support may stand, and how it is set up.

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "game/core/loader.h"
#include "game/grid/cave_in_manager.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "game/items/support.h"
#include "game/players/player_manager.h"
#include "game/ui/prompt_factory.h"

namespace Tarnwick {
namespace {

constexpr float kQuarterTurn = 90;
const Vec3 kHalfProbe{0.1f, 0.25f, 0.1f};

bool IsInLab() {
    return Loader::Instance() && Loader::Instance()->currentWorldType == World::Lab;
}

}  // namespace

bool Support::CanBeUsed() const {
    return !IsInLab() && !isHeld && !deployed;
}

void Support::OnTouchStart(Ref<PlayerBehaviour> who) {
    useBubble.OnTouchStart(*promptFactory, who, CanBeUsed());
}

void Support::OnTouchEnd(Ref<PlayerBehaviour> who) {
    useBubble.OnTouchEnd(*promptFactory, who);
}

// True means that the attempt was made, not that the support now stands: Deploy may still turn the
// place down.
bool Support::OnUse(Ref<PlayerBehaviour> /*who*/) {
    if (deployed || isHeld || !PlayerManager::Instance()->allowItems || IsInLab()) return false;
    Deploy(false);
    return true;
}

void Support::Deploy(bool instantly) {
    if (broken) return;
    if (instantly) {
        SwapColliders();
        Object().SetPose(SnappedPosition(), SnappedRotation());
        // The other path gets these cells from WontOverlapOthers, which is skipped here. They have
        // to be known before Stand registers the support.
        protectedTiles = GetProtectedTiles();
        myAnimator.SetTrigger("deployInstant");
        return Stand();
    }
    // Reported before the place is tested, so a refused attempt is reported as well.
    PlayerManager::Instance()->PlayerUsedItem(ItemType::Support);
    if (WontOverlapOthers() && WillDeployerColliderFit()) {
        Run(MoveOntoCell());
    } else {
        myAnimator.SetTrigger("wontDeploy");
    }
}

// SwapColliders sets deployed at once, so the support can't be used a second time while it glides.
// The floor decal and the registration wait for Stand at the end.
Sequence Support::MoveOntoCell() {
    Sound().PlayOneShot(audioDeploy, Position());
    SwapColliders();
    const Vec3 from = Position();
    const Vec3 to = SnappedPosition();
    const Quat fromRotation = Object().Rotation();
    const Quat toRotation = SnappedRotation();
    co_await Tween(deploySnapTime,
                   [&](float done) { Object().SetPose(Lerp(from, to, done), Lerp(fromRotation, toRotation, done)); });
    // It can break during the glide, and a broken support must not be registered as holding up the
    // roof.
    if (!broken) Stand();
}

void Support::SwapColliders() {
    deployed = true;
    SetRigidbodyActive(false);
    cachedRigidbody.reset();
    if (const auto bundle = std::exchange(myCollider, {})) bundle->Remove();
    // WillDeployerColliderFit may have left the group at the snapped pose in the world. Zeroing
    // the local pose brings it back to the support, so that it follows the glide.
    deployedColliderGroup->SetLocalPosition({});
    deployedColliderGroup->SetLocalRotation({});
    deployedColliderGroup->SetActive(true);
}

void Support::Stand() {
    floorDeployed->SetActive(true);
    myAnimator.SetBool("deployed", true);
    if (const auto manager = CaveInManager::Instance()) manager->RegisterSupport(this);
}

// Cells are one unit wide with their centres on whole numbers, and the floor is at height 0: (2.6,
// 0.4, -1.3) becomes (3, 0, -1).
Vec3 Support::SnappedPosition() const {
    return {Round(Position().x), 0, Round(Position().z)};
}

// Keeps the yaw alone, turned to the nearest quarter: 130 / 90 is about 1.44 and gives 90 degrees,
// 140 / 90 is about 1.56 and gives 180.
Quat Support::SnappedRotation() const {
    return AngleAxis(Round(Object().Euler().y / kQuarterTurn) * kQuarterTurn, kUp);
}

// The ranges count to both sides of the support's own cell, so 1 and 1 give 3 * 3 = 9 cells, and 0
// and 0 give just its own.
std::vector<Vec2> Support::GetProtectedTiles() const {
    const Vec2 own(SnappedPosition().x, SnappedPosition().z);
    std::vector<Vec2> cells;
    for (int east = -protectionRangeX; east <= protectionRangeX; ++east) {
        for (int north = -protectionRangeY; north <= protectionRangeY; ++north)
            cells.push_back(own + Vec2(east, north));
    }
    return cells;
}

// Besides testing, this stores the cells in protectedTiles, which Deploy relies on. Without a
// manager the answer is no.
bool Support::WontOverlapOthers() {
    protectedTiles = GetProtectedTiles();
    const Ref<CaveInManager> manager = CaveInManager::Instance();
    return manager && manager->CanPlaceSupportAt(protectedTiles);
}

bool Support::WillDeployerColliderFit() {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    // As cargo it would arrive fixed to the level's floor, with the platform still on its way.
    if (!grid || inElevator) return false;
    // The posts are tested where they would stand, so the group has to be moved before their
    // positions are read below. It is not moved back here.
    deployedColliderGroup->SetPose(SnappedPosition(), SnappedRotation());
    // The support's own colliders may lie inside the probes and must not count as obstacles.
    const auto isOwn = [this](const Ref<Collider>& found) { return found->Object().IsWithin(Object()); };
    return std::ranges::all_of(deployedColliders, [&](const Ref<Collider>& post) {
        const Ref<TileBasic> tile = grid->GetTileAt(post->Position());
        const auto inTheWay = Physics().OverlapBox(post->Position(), kHalfProbe, post->Object().Rotation(),
                                                   {dontOverlap, Triggers::Ignore});
        return tile && tile->Kind() != TileName::Pit && std::ranges::all_of(inTheWay, isOwn);
    });
}

// The markers close a share of the remaining distance each time: at platformLerp 2 and a frame of
// 0.02 s that is 4 percent. Their rotation snaps at once.
void Support::UpdatePreview() {
    const std::pair pose(SnappedPosition(), SnappedRotation());
    previewTargetPosition = Lerp(previewTargetPosition, pose.first, Time().Delta() * platformLerp);
    for (const Ref<SceneObject>& marker : keepSnapped) marker->SetPose(previewTargetPosition, pose.second);
    // The physics test runs only when the snapped pose changes. While the preview is hidden
    // lastPose stays as it was, so the pose is still judged once the preview shows.
    if (!isHeld || lastPose == pose || !placementPreviewAnimator->Object().IsActive()) return;
    lastPose = pose;
    placementPreviewAnimator.SetBool("valid", WillDeployerColliderFit() && WontOverlapOthers());
}

}  // namespace Tarnwick
