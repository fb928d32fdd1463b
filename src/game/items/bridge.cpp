/*
 * Unrolls a bridge cell by cell and takes a joined bridge down as a whole. Configure turns the
 * visuals and starts a coroutine whose delay grows with the cell's distance from the near bank.
 * Fatal damage and crushing both end in OnBreak, which collects the joined cells through their
 * neighbor links and hands the coordinates to the LevelGrid.
 */
#include "game/items/bridge.h"

#include "engine/render/mesh_renderer.h"
#include "game/grid/level_grid.h"

namespace Tarnwick {
namespace {

constexpr float kWreckLifetime = 1;

/// In the tile's frame, by `Direction`.
const std::array<Vec3, 4> kNearEdges{{{0, -0.5f, 0}, {-0.5f, 0, 0}, {0, 0.5f, 0}, {0.5f, 0, 0}}};

}  // namespace

void Bridge::Describe(Description<Bridge>& self) {
    self.Base<TileDynamic>();
    self.Field("myAnimator", &Bridge::myAnimator);
    self.Field("platformHealth", &Bridge::platformHealth);
    self.Field("bridgeRenderer", &Bridge::bridgeRenderer);
    self.Field("myDirection", &Bridge::myDirection);
    self.Field("animTime", &Bridge::animTime);
    self.Field("bridgeVisuals", &Bridge::bridgeVisuals);
}

void Bridge::OnStart() {
    TileDynamic::OnStart();
    WearPitLook();
}

// The direction has to be set first, because Animate picks the near edge from it.
void Bridge::Configure(Direction direction, int delayStep) {
    SetDirection(direction);
    Run(Animate(delayStep));
}

void Bridge::SetDirection(Direction direction) {
    myDirection = direction;
    // Opposite directions share a turn; the near edge in Animate tells them apart.
    if (direction == Direction::North || direction == Direction::South) bridgeVisuals->SetLocalEuler({0, 90, -90});
    if (direction == Direction::East || direction == Direction::West) bridgeVisuals->SetLocalEuler({-90, 0, 0});
}

Sequence Bridge::Animate(int delayStep) {
    const Vec3 nearEdge = kNearEdges[static_cast<size_t>(myDirection) % kNearEdges.size()];
    bridgeRenderer->SetEnabled(false);
    // With animTime at 0.2, a cell with delayStep 3 stays hidden for 0.6 seconds and is unrolled
    // at 0.8, just when the next one starts.
    co_await Seconds(static_cast<float>(delayStep) * animTime);
    bridgeRenderer->SetEnabled(true);
    auto unroll = Tween(animTime, [this, nearEdge](float fraction) {
        // Shifting and scaling together keep the near edge in place. For visuals one cell wide and
        // an edge at -0.5, a fraction of 0.25 puts the middle at -0.375, so they span -0.5 to
        // -0.25.
        bridgeVisuals->SetLocalPosition(nearEdge * (1 - fraction));
        bridgeVisuals->SetLocalScale({fraction, 1, 1});
    });
    co_await unroll;
}

bool Bridge::OnDamage(float damageAmount, Ref<SceneObject> /*damager*/) {
    platformHealth -= damageAmount;
    if (platformHealth > 0) return false;
    OnBreak();
    return true;
}

bool Bridge::OnCrush() {
    OnBreak();
    return true;
}

void Bridge::OnBreak() {
    GetNeighbors();
    std::vector<Vec2> connectedBridges;
    FindBridgeNeighbors(connectedBridges);
    LevelGrid::Instance()->StartPitSwap(std::move(connectedBridges));
}

void Bridge::FindBridgeNeighbors(std::vector<Vec2>& connectedBridges) const {
    // The list is also the record of visited cells. Without this stop, two neighbors would call
    // each other forever.
    if (!AddUnique(connectedBridges, Vec2(x, y))) return;
    for (const Ref<TileBasic>& neighbor : {neighborLeft, neighborRight, neighborUp, neighborDown}) {
        if (const Ref<Bridge> bridge = neighbor.As<Bridge>()) bridge->FindBridgeNeighbors(connectedBridges);
    }
}

void Bridge::SetTileDestroyed() {
    myAnimator.SetTrigger("break");
    // Freed from its parent, the animated object isn't taken along when the tile goes, and has a
    // second to show the break.
    myAnimator->Object().SetParent({});
    myAnimator->Object().Destroy(kWreckLifetime);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Bridge>;
template class Registered<Tarnwick::BridgeHelper>;
