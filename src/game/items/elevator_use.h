#pragma once

#include "game/core/interactions.h"

namespace Tarnwick {

class Elevator;
class SpecialPrompt;
class SpecialPromptFactory;

/// Where a rider holds "Special" to shut the elevator's door. Its bar shows while everybody is aboard.
class ElevatorUse : public Component, public ICanUse, public ICanTouch {
public:
    Ref<Elevator> elevator;
    Ref<SpecialPromptFactory> useSpecialFactory;

    static void Describe(Description<ElevatorUse>& self);

    bool OnUse(Ref<PlayerBehaviour> /*who*/) override { return false; }
    bool OnSpecialDown(Ref<PlayerBehaviour> /*who*/) override { return true; }
    bool OnSpecialHold(Ref<PlayerBehaviour> who) override;
    bool OnSpecialUp(Ref<PlayerBehaviour> who) override;
    void OnTouchStart(Ref<PlayerBehaviour> player) override;
    void OnTouchEnd(Ref<PlayerBehaviour> player) override;

private:
    void OnFrame() override;

    Ref<SpecialPrompt> Bar() const;
    void ShowLatestButton() const;

    std::vector<Ref<PlayerBehaviour>> touchingPlayers;
    Ref<PlayerBehaviour> holder;  ///< Who last pushed the door on.
};

}  // namespace Tarnwick
