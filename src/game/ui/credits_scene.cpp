/*
 * Runs the credits by changing the global time scale from the players' vertical input. `OnStart`
 * takes away controls and removes the players, `OnFrame` sets the speed and watches for a way out,
 * and `OnDestroy` gives back the normal time scale and the controls.
 */
#include "game/ui/credits_scene.h"

#include "engine/input/input.h"
#include "game/core/loader.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr float kEndOfRoll = -8.5f;  ///< The camera's height.
constexpr float kHoldToSkip = 1;     ///< Real seconds.
constexpr float kFastestRoll = 10;

float TimeScaleFor(float tilt) {
    return tilt < 0 ? -tilt * kFastestRoll : 1 - tilt;
}

}  // namespace

void CreditsScene::Describe(Description<CreditsScene>& self) {
    self.Field("referenceCamera", &CreditsScene::referenceCamera);
    self.Field("mainCamera", &CreditsScene::mainCamera);
    self.Field("skipPermitted", &CreditsScene::skipPermitted);
    self.Operation("QuitCredits", &CreditsScene::QuitCredits);
}

void CreditsScene::OnStart() {
    if (const auto loader = Loader::Instance()) loader->FadeVolume(true);
    if (const auto manager = PlayerManager::Instance(); manager && !manager->activePlayers.empty()) {
        manager->SetPlayerControlsActive(false, &Object());
        manager->RemoveAllPlayers();
    }
}

void CreditsScene::OnFrame() {
    if (quitting) return;
    float vAxis = 0;
    for (const InputPlayer& player : Input().Players()) {
        vAxis += player.Axis("Move Vertical");
        // A long hold works at any point if permitted, but a plain press only past the end.
        if ((skipPermitted && player.HeldFor("Action", kHoldToSkip)) || (player.Down("Action") && CanQuit())) {
            return QuitCredits();
        }
    }
    // The tilts of all players are added up, so opposite ones cancel out.
    Time().SetScale(TimeScaleFor(std::clamp(vAxis, -1.0f, 1.0f)));
}

void CreditsScene::OnLateFrame() {
    mainCamera->SetPose(referenceCamera->Position(), referenceCamera->Rotation());
}

void CreditsScene::OnDestroy() {
    Time().SetScale(1);
    if (const auto manager = PlayerManager::Instance()) manager->SetPlayerControlsActive(true, &Object());
}

void CreditsScene::QuitCredits() {
    if (!std::exchange(quitting, true)) Loader::Instance()->GoToMenu();
}

bool CreditsScene::CanQuit() const {
    return mainCamera->Position().y < kEndOfRoll;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CreditsScene>;
