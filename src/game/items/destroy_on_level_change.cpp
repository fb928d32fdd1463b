/*
 * Ties an object's lifetime to the level by subscribing to the Loader's unload event.
 */
#include "game/items/destroy_on_level_change.h"

#include "game/core/loader.h"

namespace Tarnwick {

void DestroyOnLevelChange::OnStart() {
    Loader::OnLevelUnload.Subscribe(this, [this] { Object().Destroy(); });
}

}  // namespace Tarnwick

template class Registered<Tarnwick::DestroyOnLevelChange>;
