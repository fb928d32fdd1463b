#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

class SaveWithLevel;

/// The trigger over the elevator's floor. It knows who stands there, and marks what lies there as cargo.
class ElevatorPlatform : public Component, public ContactListener {
public:
    LayerMask saveLayers;

    std::vector<Ref<PlayerBehaviour>> players;
    std::vector<Ref<SceneObject>> elevatorItems;
    bool allAboard = false;

    static void Describe(Description<ElevatorPlatform>& self);

    /// Lists what lies in the middle of the floor, with a body or without. What the trigger has marked stays marked.
    void RefreshElevatorItems();

private:
    void OnStart() override;
    void OnFrame() override { CountRiders(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override;

    bool IsPartOfElevator(const Collider& collider) const { return collider.Object().Root() == Object().Root(); }
    Ref<SceneObject> SubjectOf(const Collider& collider) const;
    void TakeAboard(SaveWithLevel& cargo);
    void OnPlayerRemoved(Ref<PlayerBehaviour> player) { EraseFirst(players, player); }
    void CountRiders();
};

}  // namespace Tarnwick
