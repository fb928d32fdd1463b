/*
 * Checks each frame whether its player is in view, and either hides the arrow, sets it at the edge
 * or has the player respawned nearby. IsPlayerOnScreen stores the viewport point that ArrowAngle
 * later reads, so the test has to come before PointAtPlayer in a frame. The flag forceHiding
 * outranks all of this until UnHide clears it.
 */
#include "game/ui/offscreen_indicator.h"

#include "engine/render/camera.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text_label.h"
#include "engine/widgets/widget.h"
#include "game/camera/player_camera.h"
#include "game/core/loader.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/game_ui_manager.h"

namespace Tarnwick {

void OffscreenIndicator::Describe(Description<OffscreenIndicator>& self) {
    self.Field("arrow", &OffscreenIndicator::arrow);
    self.Field("playerText", &OffscreenIndicator::playerText);
    self.Field("sensitivity", &OffscreenIndicator::sensitivity);
    self.Field("offscreenRespawnTime", &OffscreenIndicator::offscreenRespawnTime);
}

Ref<OffscreenIndicator> OffscreenIndicator::Of(Ref<PlayerBehaviour> player) {
    for (const Ref<OffscreenIndicator>& indicator : FindAll<OffscreenIndicator>()) {
        if (indicator->myPlayer == player) return indicator;
    }
    return {};
}

void OffscreenIndicator::OnStart() {
    SetShown(false);
    PlayerManager::Instance()->OnPlayerRemoved.Subscribe(this, &OffscreenIndicator::OnPlayerLeft);
}

void OffscreenIndicator::OnFrame() {
    if (forceHiding) return SetShown(false);
    // Nothing changes in these cases: the arrow stays as it was, and offscreenTime keeps its
    // count.
    if (!Loader::IsInPlay() || !myPlayer || myPlayer->respawning) return;

    const Ref<PlayerCamera> rig = PlayerCamera::Instance();
    if (!rig || rig->GetCameraState() != PlayerCamera::CameraState::FollowCamera || IsPlayerOnScreen()) {
        offscreenTime = 0;
        return SetShown(false);
    }
    offscreenTime += Time().Delta();
    // With the default of 3, the arrow still shows at exactly 3 seconds, and the first frame
    // beyond that respawns the player. The count starts again from zero, so the next respawn is a
    // full wait away.
    if (offscreenTime <= offscreenRespawnTime) return PointAtPlayer();
    offscreenTime = 0;
    PlayerManager::Instance()->RespawnNearby(myPlayer);
}

bool OffscreenIndicator::IsPlayerOnScreen() {
    if (!gameCam) gameCam = PlayerCamera::Instance()->thisCamera;
    screenCoordinates = gameCam->WorldToViewport(myPlayer->Position());
    // The margin widens the view on both sides. At 0.05 a coordinate of 1.03 is still in view, and
    // 1.05 or more is out.
    const auto inView = [this](float coordinate) { return coordinate > -sensitivity && coordinate < 1 + sensitivity; };
    return inView(screenCoordinates.x) && inView(screenCoordinates.y);
}

void OffscreenIndicator::PointAtPlayer() {
    SetShown(true);
    playerText->text = fmt::format("P{}", myPlayer->characterID + 1);
    arrow->Object().SetLocalEuler({0, 0, ArrowAngle()});

    const Ref<GameUIManager> hud = GameUIManager::Instance();
    const Ref<Widget> rect = Get<Widget>();
    // Half of what the canvas has left over around the widget. A canvas 1920 wide and a widget 120
    // wide give 900 either way from the middle, which keeps the whole widget inside.
    const Vec2 reach = (hud->canvasRect->Size() - rect->Size()) / 2.0f;
    rect->SetCanvasPosition(glm::clamp(hud->ScreenToUIPosition(myPlayer->Position()), -reach, reach));
}

// Angles turn counterclockwise from up. Height is tested first, so a corner gives up or down: with
// a margin of 0.05, the point (1.2, 0.98) gives 0, while (1.2, 0.5) gives 270.
float OffscreenIndicator::ArrowAngle() const {
    if (screenCoordinates.y < sensitivity) return 180;
    if (screenCoordinates.y > 1 - sensitivity) return 0;
    return screenCoordinates.x < sensitivity ? 90 : 270;
}

Sequence OffscreenIndicator::Hide(bool turnBackOn, float duration) {
    // The flag is needed as well as SetShown, because the next OnFrame could show the arrow again.
    // Without turnBackOn it stays set until somebody calls UnHide.
    forceHiding = true;
    SetShown(false);
    if (!turnBackOn) co_return;
    co_await Seconds(duration);
    UnHide();
}

void OffscreenIndicator::OnPlayerLeft(Ref<PlayerBehaviour> player) {
    if (player == myPlayer) Object().Destroy();
}

void OffscreenIndicator::SetShown(bool shown) {
    arrow->SetEnabled(shown);
    playerText->SetEnabled(shown);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::OffscreenIndicator>;
