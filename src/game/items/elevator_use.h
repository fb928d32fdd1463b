#pragma once

#include "game/core/interactions.h"

namespace Tarnwick {

class Elevator;
class SpecialPrompt;
class SpecialPromptFactory;

/// Where a rider holds "Special" to shut the elevator's door. Its bar shows while everybody is aboard, to those who
/// face it, but not to riders who have only just come in on it: they stand facing it, and going back is seldom what
/// they want. It shows to them once they have walked about, or as one holds the button anyway.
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

    /// The riders that a ride has just let go, where they stand.
    void LetGo(const std::vector<Ref<PlayerBehaviour>>& riders);

private:
    struct Newcomer {
        Ref<PlayerBehaviour> rider;
        Vec3 place;
    };

    void OnFrame() override;

    Ref<SpecialPrompt> Bar() const;
    void ShowLatestButton() const;
    bool IsNewcomer(const Ref<PlayerBehaviour>& player) const;
    /// Whether the bar is for any of those who face it.
    bool Offered() const;

    std::vector<Ref<PlayerBehaviour>> touchingPlayers;
    Ref<PlayerBehaviour> holder;  ///< Who last pushed the door on.
    std::vector<Newcomer> newcomers;
};

}  // namespace Tarnwick
