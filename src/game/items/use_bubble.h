#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class PromptFactory;

/// The "Use" bubble of an item that lies about. It shows the button of the player who came to face the item last.
class UseBubble {
public:
    /// If the item can't be used now, the bubble is hidden instead.
    void OnTouchStart(PromptFactory& factory, Ref<PlayerBehaviour> who, bool usable);
    /// Without a player it only forgets them all, and the bubble stays as it is.
    void OnTouchEnd(PromptFactory& factory, Ref<PlayerBehaviour> who);

private:
    std::vector<Ref<PlayerBehaviour>> touchingPlayers;
};

}  // namespace Tarnwick
