/*
 * Tracks who touches an item and, on each departure, offers the prompt to the last player still
 * listed, or hides it when nobody is left.
 */
#include "game/items/use_bubble.h"

#include "game/ui/prompt_factory.h"

namespace Tarnwick {

void UseBubble::OnTouchStart(PromptFactory& factory, Ref<PlayerBehaviour> who, bool usable) {
    if (!who || !usable || !factory.showPrompt) return factory.HidePrompt();
    AddUnique(touchingPlayers, who);
    factory.ShowPrompt(who);
}

void UseBubble::OnTouchEnd(PromptFactory& factory, Ref<PlayerBehaviour> who) {
    if (!who) return touchingPlayers.clear();
    EraseFirst(touchingPlayers, who);
    // Dead references go before the emptiness test, so back() can't yield a destroyed player.
    EraseDead(touchingPlayers);
    if (touchingPlayers.empty()) return factory.HidePrompt();
    factory.ShowPrompt(touchingPlayers.back());
}

}  // namespace Tarnwick
