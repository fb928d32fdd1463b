#pragma once

#include "game/core/interactions.h"
#include "game/progression/conversation_bookmark.h"

namespace Tarnwick {

class ShowPrompt;

/// Somebody whom players can walk up to and talk to. It needs a collider, on its object or below.
class ConversationNPC : public ConversationBookmark, public ICanUse, public ICanTouch {
public:
    bool useTalkToPrompt = true;
    std::string promptText = "Talk";
    bool turnToPlayer = false;  ///< And back afterwards.
    float turnTime = 0.25f;     ///< Seconds.

    Ref<ShowPrompt> showPrompt;

    static void Describe(Description<ConversationNPC>& self);

    bool OnUse(Ref<PlayerBehaviour> who) override;
    void OnTouchStart(Ref<PlayerBehaviour> who) override;
    void OnTouchEnd(Ref<PlayerBehaviour> who) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void ConversationEnded() override;

private:
    void RefreshPrompt();
    void TurnTo(Quat rotation);

    std::vector<Ref<PlayerBehaviour>> touchingPlayers;
    std::optional<Quat> startRotation;  ///< How it stood before it turned to a player.
    SequenceHandle turning;
};

}  // namespace Tarnwick
