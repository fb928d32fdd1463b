/*
 * Dresses a level for the loader's current world at creation: post profile, music, ground texture,
 * and decal projectors switched off. Camera bounds are set at once if the follow camera exists,
 * otherwise when a player is added, and erased on disable. From the first frame end on, pausing
 * and resuming fade the music's "menu" parameter.
 */
#include "game/core/world_config.h"

#include "engine/audio/sound_emitter.h"
#include "engine/base/text.h"
#include "engine/render/decal_projector.h"
#include "engine/render/post_profile.h"
#include "engine/render/texture.h"
#include "game/camera/follow_camera.h"
#include "game/core/loader.h"
#include "game/grid/level_grid.h"
#include "game/players/player_manager.h"
#include "game/ui/pause_screen.h"

namespace Tarnwick {
namespace {

// The table is indexed by the number of the `World` value, so a new world needs a row at the
// matching place.
struct WorldStyle {
    const char* profile;
    const char* music;
};

/// In the order of `World`.
constexpr WorldStyle kStyles[] = {
    {"PP Lab", "event:/Music/Lab"},   {"PP DigSite", "event:/Music/Digsite"}, {"PP Mushroom", "event:/Music/Mushroom"},
    {"PP Lava", "event:/Music/Lava"}, {"PP Final", "event:/Music/Moon"},
};

constexpr float kUnbounded = 9999;
constexpr float kMuffleTime = 2;
constexpr float kUnmuffleTime = 0.2f;

}  // namespace

void WorldConfig::Describe(Description<WorldConfig>& self) {
    self.Field("myGroundTexture", &WorldConfig::myGroundTexture);
}

void WorldConfig::OnCreate() {
    ConfigureWorld();
    if (FollowCamera::Instance()) {
        PlayerExistsNow();
    } else if (const auto players = PlayerManager::Instance()) {
        Listen(players->OnPlayerAdded, &WorldConfig::PlayerExistsNow);
    }
}

void WorldConfig::OnDisable() {
    if (eventEmitter) eventEmitter->Stop();
    if (const auto camera = FollowCamera::Instance()) camera->EraseBounds();
}

void WorldConfig::ConfigureWorld() {
    // SetLevelMusic uses the loader without a check of its own, so nothing is configured without
    // one.
    if (!Loader::Instance()) return;
    SetLevelMusic();
    SetupGroundTexture();
    DisableProjectors();
}

void WorldConfig::SetLevelMusic() {
    // An emitter already on the object is removed, so that only the new one is kept here.
    if (const auto previous = Get<SoundEmitter>()) previous->Remove();
    const WorldStyle& style = kStyles[static_cast<int>(Loader::Instance()->GetWorldType())];
    profile = Resources().Find<PostProfile>(style.profile);
    eventEmitter = Object().Add<SoundEmitter>();
    // The event has to be set before Play, which starts it.
    eventEmitter->event = style.music;
    eventEmitter->Play();
}

void WorldConfig::SetupGroundTexture() const {
    if (const auto grid = LevelGrid::Instance(); grid && myGroundTexture) grid->SetGroundTexture(myGroundTexture);
}

void WorldConfig::DisableProjectors() {
    for (const Ref<DecalProjector>& projector : FindAll<DecalProjector>()) projector->Object().SetActive(false);
}

void WorldConfig::PlayerExistsNow() const {
    if (const auto camera = FollowCamera::Instance()) camera->SetBounds(GetCameraBounds());
}

Vec4 WorldConfig::GetCameraBounds() const {
    // The box starts inside out, so the first marker included sets both ends. Markers at x -5, z 2
    // and x 10, z -8 give {-5, 10, -8, 2}; height is ignored.
    Bounds span{Vec3(kUnbounded), Vec3(-kUnbounded)};
    int markers = 0;
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (!HasText(child->name, "Camera Bound")) continue;
        span.Include(child->Position());
        ++markers;
    }
    // One marker would span a rectangle of no size, so fewer than two mean no practical limit, as
    // does an inactive object.
    if (!Object().IsActive() || markers < 2) return {-kUnbounded, kUnbounded, -kUnbounded, kUnbounded};
    return {span.min.x, span.max.x, span.min.z, span.max.z};
}

Sequence WorldConfig::ListenToPause() {
    co_await FrameEnd();
    Listen(PauseScreen::OnPause, &WorldConfig::OnPause);
    Listen(PauseScreen::OnResume, &WorldConfig::OnResume);
}

void WorldConfig::OnPause() {
    SetMusicMenuParam(1, kMuffleTime);
}

void WorldConfig::OnResume() {
    SetMusicMenuParam(0, kUnmuffleTime);
}

void WorldConfig::SetMusicMenuParam(float target, float musicFadeTime) {
    // The fade starts from the current value, not from an end point: a resume that comes at 0.5
    // runs from 0.5 to 0 without a jump.
    const auto apply = [this, start = musicFadeValue, target](float fraction) {
        musicFadeValue = Lerp(start, target, fraction);
        if (eventEmitter) eventEmitter->SetParameter("menu", musicFadeValue);
    };
    // Ends a fade still running, or two would write `musicFadeValue` in turn.
    StopSequences();
    // Real time keeps the fade going even when game time stands still.
    Run(Tween(musicFadeTime, apply, Timing::Real));
}

}  // namespace Tarnwick

template class Registered<Tarnwick::WorldConfig>;
