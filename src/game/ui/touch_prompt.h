#pragma once

#include "game/core/interactions.h"

namespace Tarnwick {

class PromptFactory;

/// Shows a button bubble while a player faces the thing.
class TouchPrompt : public Component, public ICanTouch {
public:
    Ref<PromptFactory> showPrompt;  ///< The one on this object if none.
    bool alwaysShow = false;        ///< Shown as soon as there is a player, until one has come and gone.

    static void Describe(Description<TouchPrompt>& self);

    void OnTouchStart(Ref<PlayerBehaviour> who) override;
    void OnTouchEnd(Ref<PlayerBehaviour> who) override;
    void SetAlwaysShow(bool newvalue);

private:
    void OnCreate() override;
    void OnStart() override { Run(Begin()); }

    Sequence Begin();

    std::vector<Ref<PlayerBehaviour>> touchingPlayers;
};

}  // namespace Tarnwick
