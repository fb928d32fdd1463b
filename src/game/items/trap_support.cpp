/*
 * Ties a cave-in zone to a support's cells, so that its breaking forces the roof down there.
 */
#include "game/items/trap_support.h"

#include "game/grid/cave_in_manager.h"

namespace Tarnwick {

void TrapSupport::Deploy(bool instantly) {
    Support::Deploy(instantly);
    // Gives up the zone of an earlier Deploy first, so that the manager doesn't keep two for one
    // support.
    GiveUpZone();
    if (const auto manager = CaveInManager::Instance()) myCaveInZone = manager->CreateCaveInZone(protectedTiles, true);
}

void TrapSupport::OnBreak() {
    if (myCaveInZone) myCaveInZone->ForceCaveIn();
    Support::OnBreak();
}

void TrapSupport::OnDestroy() {
    GiveUpZone();
}

// The zone itself stays, since it may still be coming down.
void TrapSupport::GiveUpZone() {
    if (const auto manager = CaveInManager::Instance()) manager->RemoveCaveInZone(std::exchange(myCaveInZone, {}));
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TrapSupport>;
