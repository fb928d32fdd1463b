/*
 * Hires out a fisher to the players who stand beside him. Touches keep a list of players, and that
 * list, the introduction and the shared cash decide between a talk prompt and the bar of the
 * special button. FishForFossil runs Fish, which takes the price, clears the touches and has
 * LandCatch hold the players and the camera while the guesser spawns a piece. SetIntroduced moves
 * the fisher on from his first talk to being for hire.
 */
#include "game/progression/fossil_fisher.h"

#include "game/camera/player_camera.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_freeze.h"
#include "game/progression/conversation_bookmark.h"
#include "game/progression/guess_desired_fossil.h"
#include "game/ui/prompt_factory.h"
#include "game/ui/show_prompt.h"
#include "game/ui/special_prompt.h"
#include "game/ui/special_prompt_factory.h"

namespace Tarnwick {
namespace {

constexpr float kCameraSpeed = 3;

// The check matters because this also runs as LandCatch ends, by which time the camera may no
// longer exist.
void FollowPlayers(Ref<PlayerCamera> camera) {
    if (camera) camera->ChangeCameraState(PlayerCamera::CameraState::FollowCamera);
}

}  // namespace

void FossilFisher::Describe(Description<FossilFisher>& self) {
    self.Field("fishbagAnimator", &FossilFisher::fishbagAnimator);
    self.Field("dialogIntro", &FossilFisher::dialogIntro);
    self.Field("dialogFishComplete", &FossilFisher::dialogFishComplete);
    self.Field("dialogCantAfford", &FossilFisher::dialogCantAfford);
    self.Field("fossilGuesser", &FossilFisher::fossilGuesser);
    self.Field("spawnDelay", &FossilFisher::spawnDelay);
    self.Field("camAngle", &FossilFisher::camAngle);
    self.Field("camDist", &FossilFisher::camDist);
    self.Field("postSpawnDelay", &FossilFisher::postSpawnDelay);
    self.Field("price", &FossilFisher::price);
    self.Field("hasBoasted", &FossilFisher::hasBoasted);
    self.Field("promptFactory", &FossilFisher::promptFactory);
    self.Field("specialPromptFactory", &FossilFisher::specialPromptFactory);
    self.Field("hasBeenIntroduced", &FossilFisher::hasBeenIntroduced);
    self.Field("lineTransform", &FossilFisher::lineTransform);
    self.Field("rodTip", &FossilFisher::rodTip);
    self.Field("offset", &FossilFisher::offset);
    self.Operation("ForceTouchEnd", &FossilFisher::ForceTouchEnd);
    self.Operation("SetIntroduced", &FossilFisher::SetIntroduced);
    self.Operation("FishForFossil", &FossilFisher::FishForFossil);
    self.Operation("RestoreControl", &FossilFisher::RestoreControl);
    self.Operation("BreakLine", &FossilFisher::BreakLine);
    self.Operation("RestoreLine", &FossilFisher::RestoreLine);
}

void FossilFisher::OnStart() {
    // The factory hands its text to the bar at the end of this frame. The label itself is rewritten at each showing.
    specialPromptFactory->text += fmt::format(" {}", price);
}

void FossilFisher::OnLateFrame() {
    // A zero offset is measured once, in the first late frame, and kept in world axes, so the line
    // follows the tip's movement but not its turning. With the line at (0, 1, 0) and the tip at
    // (0, 3, 0) it is (0, -2, 0); a tip that moves to (1, 3, 0) puts the line at (1, 1, 0).
    if (offset == Vec3(0)) offset = lineTransform->Position() - rodTip->Position();
    lineTransform->SetPosition(rodTip->Position() + offset);
}

bool FossilFisher::CanAfford() const {
    return LiveSave().cash >= price;
}

bool FossilFisher::OnUse(Ref<PlayerBehaviour> /*who*/) {
    // The prompt goes either way, but only a fisher who isn't for hire talks. Once he is
    // introduced, too little cash is the one reason left for that, hence the choice between the
    // two talks below.
    promptFactory->Hide();
    if (IsForHire()) return false;
    (hasBeenIntroduced ? dialogCantAfford : dialogIntro)->PlayConversationNow();
    return true;
}

bool FossilFisher::OnSpecialDown(Ref<PlayerBehaviour> /*who*/) {
    if (IsForHire()) specialPromptFactory->useSpecial->Show();
    return true;
}

bool FossilFisher::OnSpecialHold(Ref<PlayerBehaviour> /*who*/) {
    if (IsForHire()) specialPromptFactory->useSpecial->FillBar();
    return true;
}

bool FossilFisher::OnSpecialUp(Ref<PlayerBehaviour> /*who*/) {
    // Leaves the cash out of the test, unlike the press and the hold. If 250 in cash pays a price
    // of 250 during the hold, IsForHire turns false, and the release still stops the bar.
    if (hasBeenIntroduced) specialPromptFactory->useSpecial->Stop();
    return true;
}

void FossilFisher::OnTouchStart(Ref<PlayerBehaviour> who) {
    touchingPlayers.push_back(who);
    RefreshPrompts();
}

void FossilFisher::OnTouchEnd(Ref<PlayerBehaviour> who) {
    // Takes out one entry, so a player whom two starts have entered twice stays listed until the
    // second end.
    EraseFirst(touchingPlayers, who);
    RefreshPrompts();
}

void FossilFisher::ForceTouchEnd() {
    // Doesn't wait for the players to step away. An OnTouchEnd that follows finds nothing to erase
    // and only refreshes the prompts.
    touchingPlayers.clear();
    RefreshPrompts();
}

void FossilFisher::SetIntroduced(bool value) {
    hasBeenIntroduced = value;
    RefreshPrompts();
}

void FossilFisher::RefreshPrompts() {
    // Dead references go first, so that back() below names a player who still exists.
    EraseDead(touchingPlayers);
    const Ref<SpecialPrompt> bar = specialPromptFactory->useSpecial;
    if (touchingPlayers.empty()) {
        bar->Hide();
        promptFactory->Hide();
    } else if (IsForHire()) {
        promptFactory->Hide();
        bar->Show();
        // If A comes and then B, the bar is B's; when B leaves, the refresh hands it to A.
        specialPromptFactory->showPrompt->SetGraphics(touchingPlayers.back(), specialPromptFactory->text);
    } else {
        bar->Hide();
        promptFactory->ShowPrompt(touchingPlayers.back());
    }
}

void FossilFisher::FishForFossil() {
    // One catch at a time: a call while Fish still runs takes no money and starts nothing.
    if (!fishing.IsRunning()) fishing = Run(Fish());
}

void FossilFisher::RestoreControl() {
    PlayerManager::Instance()->SetPlayerControlsActive(true, &Object());
    FollowPlayers(PlayerCamera::Instance());
}

Sequence FossilFisher::Fish() {
    PlayerManager::Instance()->LoseMoney(price);
    // With the list empty, the refresh hides both prompts before the shot begins.
    ForceTouchEnd();
    // LandCatch is a sequence of its own so that its locals are gone, and with them the hold on
    // players and camera, before the talk below starts.
    co_await LandCatch();
    // The exchange sets the flag and yields its old value, so the first catch is followed by the
    // talk and later ones pass over it.
    if (!std::exchange(hasBoasted, true)) dialogFishComplete->PlayConversationNow();
}

/// Holds the players and the camera for just as long as it runs.
Sequence FossilFisher::LandCatch() {
    const PlayerFreeze freeze(Object());
    const Ref<PlayerCamera> camera = PlayerCamera::Instance();
    // Stands ahead of the switch to Manual, so that the destruction of the locals returns the
    // camera to the players however the sequence ends.
    const Finally follow([camera] { FollowPlayers(camera); });
    camera->ChangeCameraState(PlayerCamera::CameraState::Manual);
    fishbagAnimator.SetTrigger("fish");
    // With the default delays the piece appears after 9 seconds and the whole shot takes about 12.
    // The second part aims at the guesser, because SpawnNeededFossil doesn't hand back what it
    // spawned.
    co_await Watch(Position(), spawnDelay);
    fossilGuesser->SpawnNeededFossil();
    co_await Watch(fossilGuesser->Position(), postSpawnDelay);
}

// The point is copied when the shot starts, so the camera glides to where its subject stood then
// and doesn't track it.
Sequence FossilFisher::Watch(Vec3 point, float seconds) {
    return Tween(seconds, [this, point](float /*elapsed*/) {
        const Ref<PlayerCamera> camera = PlayerCamera::Instance();
        camera->LerpPosition(point, kCameraSpeed);
        camera->LerpRotationAngle(camAngle, kCameraSpeed);
        camera->LerpDistance(camDist, kCameraSpeed);
    });
}

}  // namespace Tarnwick

template class Registered<Tarnwick::FossilFisher>;
