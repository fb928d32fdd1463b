#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class TreasurePickup;

/// Turns an amount of money into piles of coins on the floor.
class MoneyDrop : public Component {
public:
    std::vector<Ref<TreasurePickup>> treasurePrefabs;  ///< By rising value.

    static void Describe(Description<MoneyDrop>& self);

    void DropMoney(int value, Vec3 where, float delay, float scatterDist);
};

}  // namespace Tarnwick
