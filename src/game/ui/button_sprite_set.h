#pragma once

#include "game/core/prelude.h"
#include "game/ui/player_button_name.h"

namespace Engine {
class Texture;
}

namespace Tarnwick {

/// The button icons of one family of controllers.
struct ButtonSpriteSet : Resource {
    std::string setName;
    Asset<Texture> joystick;
    Asset<Texture> action;
    Asset<Texture> grab;
    Asset<Texture> dodge;
    Asset<Texture> special;
    Asset<Texture> modifierL;
    Asset<Texture> modifierR;
    Asset<Texture> itemL;
    Asset<Texture> itemR;
    Asset<Texture> quit;
    Asset<Texture> start;
    Asset<Texture> radialFill;  ///< The ring round an icon that fills while the button is held.

    static void Describe(Description<ButtonSpriteSet>& self);

    /// None for `NoButton`.
    Asset<Texture> GetSpriteByButtonName(PlayerButtonName button) const;
};

}  // namespace Tarnwick
