/*
 * Hands one sprite set to the platform buttons among its children and has each of them update its
 * graphic.
 */
#include "game/ui/change_all.h"

#include "game/ui/button_sprite_set.h"
#include "game/ui/show_platform_button.h"

namespace Tarnwick {

void ChangeAll::Describe(Description<ChangeAll>& self) {
    self.Field("spriteSet", &ChangeAll::spriteSet);
    self.Operation("ChangeAllButtons", &ChangeAll::ChangeAllButtons);
}

void ChangeAll::ChangeAllButtons() {
    for (const Ref<ShowPlatformButton>& button : Object().GetAllInChildren<ShowPlatformButton>()) {
        // Assigned before `SetGraphic`, so that call already finds the new set.
        button->defaultSpriteSet = spriteSet;
        button->SetGraphic();
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ChangeAll>;
