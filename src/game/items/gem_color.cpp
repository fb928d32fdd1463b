/*
 * Replaces itself with the current world's gem, in the same pose; in the Lab a random world is
 * drawn.
 */
#include "game/items/gem_color.h"

#include "game/core/loader.h"
#include "game/fossils/skeleton_utility.h"

namespace Tarnwick {

void GemColor::OnStart() {
    const World here = Loader::Instance()->GetWorldType();
    const WorldGem* gem =
        SkeletonUtility::Instance()->GetGemByWorld(here == World::Lab ? SkeletonUtility::RandomWorld() : here);
    // Without a gem or prefab, the placeholder stays.
    if (!gem || !gem->gemPrefab) return;
    Instantiate(gem->gemPrefab, {Position(), Object().Rotation()});
    Object().Destroy();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::GemColor>;
