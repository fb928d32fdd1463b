#pragma once

#include "game/core/singleton.h"

namespace Tarnwick {

/// The panel of the title scene on which players join and choose their diggers.
class CharSelectMain : public Singleton<CharSelectMain> {
public:
    void OnPlayerJoin(int playerID);
    /// Frees that player's slot. One who has not joined is ignored.
    void OnPlayerQuit(int playerID);
};

}  // namespace Tarnwick
