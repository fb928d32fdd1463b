#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class TreasurePickup;

/// Scatters an amount of money as piles of coins.
class MoneyDrop : public Component {
public:
    std::vector<Ref<TreasurePickup>> treasurePrefabs;  ///< By rising value.

    static void Describe(Description<MoneyDrop>& self);

    void DropMoney(int value, Vec3 where, float delay, float scatterDist);

private:
    void CheckContent(std::vector<std::string>& faults) const override;

    void Scatter(int value, Vec3 where, float scatterDist) const;

private:
    Sequence Drop(int value, Vec3 where, float delay, float scatterDist);
};

}  // namespace Tarnwick
