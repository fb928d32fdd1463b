/*
 * Pays out an amount as treasure piles after a delay, the most valuable first, and checks the
 * content for the order that this relies on.
 */
#include "game/items/money_drop.h"

#include "game/items/treasure_pickup.h"

namespace Tarnwick {

void MoneyDrop::Describe(Description<MoneyDrop>& self) {
    self.Field("treasurePrefabs", &MoneyDrop::treasurePrefabs);
}

void MoneyDrop::CheckContent(std::vector<std::string>& faults) const {
    const auto worth = [](Ref<TreasurePickup> pile) { return pile ? pile->monetaryValue : 0; };
    // A missing pile counts as 0, so it is reported as well: at the front it isn't 1, and further
    // on it breaks the order.
    if (treasurePrefabs.empty() || worth(treasurePrefabs.front()) != 1 ||
        !std::ranges::is_sorted(treasurePrefabs, {}, worth)) {
        faults.emplace_back("The piles must rise in value from 1, or money is lost when it is dropped.");
    }
}

void MoneyDrop::DropMoney(int value, Vec3 where, float delay, float scatterDist) {
    Run(After(delay, [=, this] { Scatter(value, where, scatterDist); }));
}

void MoneyDrop::Scatter(int value, Vec3 where, float scatterDist) const {
    for (auto pile = treasurePrefabs.rbegin(); pile != treasurePrefabs.rend(); ++pile) {
        const int worth = (*pile)->monetaryValue;
        // Piles of 1, 5 and 20 turn 47 into 20, 20, 5, 1 and 1. Without the test for at least 1, a
        // worthless pile would loop for ever.
        for (; worth >= 1 && value >= worth; value -= worth) {
            const Vec2 offset = Random().InsideCircle() * scatterDist;
            Instantiate(*pile, {where + Vec3(offset.x, 0, offset.y), Object().Rotation()});
        }
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::MoneyDrop>;
