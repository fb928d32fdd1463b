#pragma once

#include "game/items/pickup_and_hold.h"

namespace Tarnwick {

class SaveWithLevel;

/// A golden statue to carry home. However it is lost, it turns up again among the lost and found.
class Idol : public PickupAndHold {
public:
    Ref<SaveWithLevel> saveWithLevel;  ///< Its own if none.

    static void Describe(Description<Idol>& self);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    void RecordLoss();

    bool willBeDestroyed = false;  ///< Its loss has been recorded.
};

}  // namespace Tarnwick
