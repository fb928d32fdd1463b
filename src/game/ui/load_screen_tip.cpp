/*
 * Copies the loader's text colour to the label on its object, and leaves the label alone without a
 * loader.
 */
#include "game/ui/load_screen_tip.h"

#include "engine/widgets/text_label.h"
#include "game/core/loader.h"

namespace Tarnwick {

void LoadScreenTip::Ink() {
    if (const auto loader = Loader::Instance()) Get<TextLabel>()->color = loader->loadScreenTextColor;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::LoadScreenTip>;
