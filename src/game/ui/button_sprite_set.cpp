/*
 * Finds the icon for a button by using the enum's number as a position in a list, so the list and
 * `PlayerButtonName` have to keep the same order.
 */
#include "game/ui/button_sprite_set.h"

#include "engine/render/texture.h"

namespace Tarnwick {

void ButtonSpriteSet::Describe(Description<ButtonSpriteSet>& self) {
    self.Field("setName", &ButtonSpriteSet::setName);
    self.Field("joystick", &ButtonSpriteSet::joystick);
    self.Field("action", &ButtonSpriteSet::action);
    self.Field("grab", &ButtonSpriteSet::grab);
    self.Field("dodge", &ButtonSpriteSet::dodge);
    self.Field("special", &ButtonSpriteSet::special);
    self.Field("modifierL", &ButtonSpriteSet::modifierL);
    self.Field("modifierR", &ButtonSpriteSet::modifierR);
    self.Field("itemL", &ButtonSpriteSet::itemL);
    self.Field("itemR", &ButtonSpriteSet::itemR);
    self.Field("quit", &ButtonSpriteSet::quit);
    self.Field("start", &ButtonSpriteSet::start);
    self.Field("radialFill", &ButtonSpriteSet::radialFill);
}

Asset<Texture> ButtonSpriteSet::GetSpriteByButtonName(PlayerButtonName button) const {
    // A new button needs its icon at the matching place here. `radialFill` is left out, as it
    // belongs to no single button.
    const std::array icons{joystick, action, grab, dodge, special, modifierL, modifierR, itemL, itemR, quit, start};
    const int index = static_cast<int>(button);
    // The 11 icons cover 0 to 10, and a number outside that range gives null.
    return HasIndex(icons, index) ? icons[index] : nullptr;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ButtonSpriteSet>;
