#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// An achievement. It is unlocked outright, or by a counter that reaches its maximum.
struct Cheevo {
    static constexpr int kNoCounter = -1;

    std::string id;
    std::string name;
    std::string description;
    bool unlocked = false;
    int progress = kNoCounter;
    int maxProgress = kNoCounter;
    bool hidden = false;  ///< Not needed for the achievement that asks for all the others.
    bool showProgress = false;

    static void Describe(Description<Cheevo>& self);

    bool UsesProgress() const { return progress >= 0 && maxProgress > 0; }
};

/// The achievements as every launch begins with them.
class CheevoSet : public Resource {
public:
    std::vector<Cheevo> cheevos;

    static void Describe(Description<CheevoSet>& self);

    void ResetItems() { cheevos.clear(); }
    /// Exports the set to the folder of the saves. The game never reads that file.
    void Serialize() const;
};

}  // namespace Tarnwick
