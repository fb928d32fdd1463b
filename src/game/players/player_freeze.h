#pragma once

#include "game/players/player_manager.h"

namespace Tarnwick {

/// Takes the players' controls for as long as it exists, so that a sequence that is cut off leaves nobody frozen.
class PlayerFreeze {
public:
    explicit PlayerFreeze(SceneObject& freezer) : freezer(&freezer) {
        if (manager) manager->SetPlayerControlsActive(false, &freezer);
    }
    PlayerFreeze(const PlayerFreeze&) = delete;
    PlayerFreeze& operator=(const PlayerFreeze&) = delete;
    ~PlayerFreeze() {
        Guarded(nullptr, [this] {
            if (manager) manager->SetPlayerControlsActive(true, freezer);
        });
    }

private:
    Ref<PlayerManager> manager = PlayerManager::Instance();
    Ref<SceneObject> freezer;
};

}  // namespace Tarnwick
