#pragma once

#include "engine/input/controller.h"
#include "game/core/prelude.h"
#include "game/ui/player_button_name.h"

namespace Engine {
class Picture;
class SpriteRenderer;
class Texture;
}  // namespace Engine

namespace Tarnwick {

struct ButtonSpriteSet;

/// Makes the picture or sprite on its object show one button of a player's controller.
class ShowPlatformButton : public Component {
public:
    Asset<ButtonSpriteSet> defaultSpriteSet;  ///< While it has no player.
    PlayerButtonName thisButtonType = PlayerButtonName::Action;
    bool usePlayerOne = true;
    bool useLastInputDevice = false;  ///< Changes between `keyboardSet` and `defaultGamepad`.
    bool standaloneOnly = false;      ///< Never shown.
    Asset<ButtonSpriteSet> keyboardSet;
    Asset<ButtonSpriteSet> defaultGamepad;

    static void Describe(Description<ShowPlatformButton>& self);

    void SetPlayer(Ref<PlayerBehaviour> player);
    void SetGraphic();
    void ApplySpriteSet(Asset<ButtonSpriteSet> newSpriteSet);
    void MatchYPos(Ref<SceneObject> refThis);
    /// Looks for the picture and the sprite again; tells whether there is either.
    bool RefsConnected();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void AttachPlayerOne();
    void Display(Asset<Texture> icon);

    Ref<Picture> image;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<PlayerBehaviour> attachedPlayer;
    std::optional<ControllerType> lastController;
};

}  // namespace Tarnwick
