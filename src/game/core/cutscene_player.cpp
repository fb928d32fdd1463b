/*
 * Stages a cutscene in which figures with the players' rigs and skins take the place of the real
 * players. PlayCutScene prepares the cameras and actors, starts playback and then dresses the
 * figures. The change of game state hangs on the cutscene notices instead: both lead to
 * SetPlaying, which handles the interface, joining, controls and visibility. While isPlaying is
 * set, the late frame can move the real players along with their doubles.
 */
#include "game/core/cutscene_player.h"

#include "engine/animation/cutscene.h"
#include "engine/render/camera.h"
#include "game/camera/player_camera.h"
#include "game/core/loader.h"
#include "game/players/player_animation.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/players/player_skins.h"
#include "game/ui/game_ui_manager.h"

namespace Tarnwick {
namespace {

// Null stands for a missing manager, an index out of range and an empty slot alike, so callers
// need a single test.
Ref<PlayerBehaviour> ActivePlayer(int index) {
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager && HasIndex(manager->activePlayers, index) ? manager->activePlayers[index] : nullptr;
}

}  // namespace

void CutscenePlayer::Describe(Description<CutscenePlayer>& self) {
    self.Field("cutscene", &CutscenePlayer::cutscene);
    self.Field("freezePlayers", &CutscenePlayer::freezePlayers);
    self.Field("hidePlayers", &CutscenePlayer::hidePlayers);
    self.Field("setPlayerPositionsOnComplete", &CutscenePlayer::setPlayerPositionsOnComplete);
    self.Field("playOnStart", &CutscenePlayer::playOnStart);
    self.Field("onCutSceneStart", &CutscenePlayer::onCutSceneStart);
    self.Field("onCutSceneEnd", &CutscenePlayer::onCutSceneEnd);
    self.Operation("PlayCutScene", &CutscenePlayer::PlayCutScene);
    self.Operation("StopCutScene", &CutscenePlayer::StopCutScene);
}

Sequence CutscenePlayer::Begin() {
    // The listeners are in place before the wait below, so a cutscene that something else starts
    // during the load is still answered.
    Listen(Cutscene::onAnyStarted, &CutscenePlayer::CutSceneStarted);
    Listen(Cutscene::onAnyStopped, &CutscenePlayer::CutsceneStopped);
    while (!ActivePlayer(0) || Loader::Instance()->loading) co_await FrameEnd();
    if (playOnStart) PlayCutScene();
}

// The order matters: the actors are assigned before playback starts, and the skins go on
// afterwards, to the figures found among the actors that the cutscene affects.
void CutscenePlayer::PlayCutScene() {
    MatchPostProcessing();
    SwapCharacters();
    cutscene->Play();
    SetSkins();
}

void CutscenePlayer::StopCutScene() {
    cutscene->Stop();
}

void CutscenePlayer::OnLateFrame() {
    // The poses are copied on every late frame of playback, not once at the end, so the last copy
    // is what remains when the cutscene stops.
    if (isPlaying && setPlayerPositionsOnComplete) MatchPlayersToCutscene();
}

void CutscenePlayer::MatchPostProcessing() const {
    const Ref<PlayerCamera> rig = PlayerCamera::Instance();
    if (!rig || !cutscene->directorCamera) return;
    for (const Ref<SceneObject>& child : cutscene->directorCamera->Children()) {
        // The cutscene's cameras take the profile of the players' camera, so both share the same
        // post-processing.
        if (const Ref<Camera> camera = child->Get<Camera>()) camera->profile = rig->thisCamera->profile;
    }
}

void CutscenePlayer::SwapCharacters() {
    cutscene->Rewind();
    // Made on first use and kept for later plays.
    if (!nullObj) nullObj = SceneObject::Create("Null");
    for (int index = 0; index < kMostPlayers; ++index) {
        const Ref<PlayerBehaviour> player = ActivePlayer(index);
        // Actor names count from 1, so slot 0 fills "Player1". Empty slots are assigned as well,
        // which replaces the rig of somebody who has left since the last play.
        cutscene->SetActor(fmt::format("Player{}", index + 1), player ? player->playerRigPrefab : nullObj);
    }
}

std::vector<Ref<PlayerAnimation>> CutscenePlayer::Doubles() const {
    std::vector<Ref<PlayerAnimation>> doubles;
    for (const Ref<SceneObject>& actor : cutscene->AffectedActors()) {
        // Actors without a PlayerAnimation, such as the placeholder or props, are passed over.
        if (const Ref<PlayerAnimation> figure = actor->Get<PlayerAnimation>()) doubles.push_back(figure);
    }
    return doubles;
}

void CutscenePlayer::SetSkins() const {
    int index = 0;
    for (const Ref<PlayerAnimation>& figure : Doubles()) {
        const Ref<PlayerBehaviour> player = ActivePlayer(index);
        if (!player) return;
        figure->playerSkins->ApplySkin(player->playerAnimaton->playerSkins->currentSkin);
        // MatchPlayersToCutscene finds the player by this number later. It follows the order of
        // the doubles: 0 for the first, 1 for the second.
        figure->myPlayerID = index++;
    }
}

void CutscenePlayer::MatchPlayersToCutscene() const {
    for (const Ref<PlayerAnimation>& figure : Doubles()) {
        if (const Ref<PlayerBehaviour> player = ActivePlayer(figure->myPlayerID)) {
            player->Object().SetPose(figure->Position(), figure->Object().Rotation());
        }
    }
}

void CutscenePlayer::SetPlaying(bool playing) {
    if (const auto interface = GameUIManager::Instance()) playing ? interface->HideUI() : interface->ShowUI();
    isPlaying = playing;
    if (const Ref<PlayerManager> manager = PlayerManager::Instance()) {
        manager->playerCanJoin = !playing;
        if (freezePlayers) manager->SetPlayerControlsActive(!playing, &Object());
        for (const Ref<PlayerBehaviour>& player : manager->activePlayers) {
            // Players are hidden only if hidePlayers is set, but the end shows them whatever the
            // flag says, so changing it during playback can't leave anybody invisible. Just the
            // animated figure is switched; the player's own object stays as it is.
            if (player && (hidePlayers || !playing)) player->playerAnimaton->Object().SetActive(!playing);
        }
    }
    (playing ? onCutSceneStart : onCutSceneEnd).Raise();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CutscenePlayer>;
