#pragma once

#include "game/core/prelude.h"

namespace Engine {
class PostProfile;
class SoundEmitter;
class Texture;
}  // namespace Engine

namespace Tarnwick {

/// Sets a level up for its world: look, music, ground, and the rectangle that its "Camera Bound" children span.
class WorldConfig : public Component {
public:
    Asset<Texture> myGroundTexture;  ///< None keeps the grid's own.
    Asset<PostProfile> profile;      ///< Chosen at creation; the camera rig copies it.

    static void Describe(Description<WorldConfig>& self);

    /// Least x, greatest x, least z, greatest z.
    Vec4 GetCameraBounds() const;

private:
    void OnCreate() override;
    void OnStart() override { Run(ListenToPause()); }
    void OnDisable() override;

    void ConfigureWorld();
    void SetLevelMusic();
    void SetupGroundTexture() const;
    static void DisableProjectors();
    void PlayerExistsNow() const;

    Sequence ListenToPause();
    void OnPause();
    void OnResume();
    void SetMusicMenuParam(float target, float musicFadeTime);

    Ref<SoundEmitter> eventEmitter;
    float musicFadeValue = 0;  ///< 1 is fully muffled.
};

}  // namespace Tarnwick
