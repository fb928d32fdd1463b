#pragma once

#include "engine/animation/animator.h"
#include "game/core/prelude.h"
#include "game/ui/player_button_name.h"

namespace Engine {
class Picture;
class SpriteRenderer;
class TextLabel;
}  // namespace Engine

namespace Tarnwick {

struct ButtonSpriteSet;

/// A bubble beside something in a level, with the icon of a button and a label. Any of its parts may be missing.
class ShowPrompt : public Component {
public:
    PlayerButtonName myButton = PlayerButtonName::Action;
    Ref<Picture> image;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Picture> radialFill;
    Ref<TextLabel> textGui;
    Ref<TextLabel> text;
    AnimatorRef myAnimator;

    static void Describe(Description<ShowPrompt>& self);

    void Configure(PlayerButtonName buttonName, const std::string& labelText);
    void Show();
    void Hide();
    /// With no player, or no set, it stays as it is.
    void SetGraphics(Ref<PlayerBehaviour> player, const std::string& message);
    void SetGraphics(Asset<ButtonSpriteSet> spriteSet, const std::string& message);
    /// Labels it with the name of its button.
    void SetGraphicsDefault();
    void SetHeight(float y);

private:
    void WriteLabel(const std::string& message);

    Asset<ButtonSpriteSet> mySpriteSet;
};

}  // namespace Tarnwick
