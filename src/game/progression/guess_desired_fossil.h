#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class FossilPiece;

/// Names a piece that an unopened door still needs and that isn't lying around already, so that doors can be finished.
class GuessDesiredFossil : public Component {
public:
    static void Describe(Description<GuessDesiredFossil>& self);

    /// A template. Big pieces come first. With nothing missing it is any outline's piece, and without a door none.
    Ref<FossilPiece> GetNeededFossil(bool allowBig) const;
    /// Lets such a piece fall from above itself.
    void SpawnNeededFossil();
};

}  // namespace Tarnwick
