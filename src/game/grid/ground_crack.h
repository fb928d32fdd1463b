#pragma once

#include "game/core/prelude.h"

namespace Engine {
class MeshRenderer;
}

namespace Tarnwick {

/// A patch of damage on the layer that the crack camera draws, so that the floor under it cracks. It spreads as a
/// warning; once it settles it opens in full, holds, and fades away.
class GroundCrack : public Component {
public:
    Ref<MeshRenderer> patch;  ///< Its tint's alpha is how cracked the floor is.
    float warned = 0.4f;      ///< Reached over `spreadTime` while it waits to settle.
    float spreadTime = 0.85f;
    float opened = 1;  ///< Reached over `openTime` once it has settled.
    float openTime = 0.2f;
    float holdTime = 9;
    float fadeTime = 4;
    bool settlesAlone = false;  ///< Else it waits for `Settle`, and goes with its parent until then.

    static void Describe(Description<GroundCrack>& self);

    /// Leaves its parent, so that it outlasts it, comes down to the floor and opens. Only the first call counts.
    void Settle();

private:
    void OnEnable() override;

    Sequence Spread();
    Sequence Open();
    void SetStrength(float value);

    float strength = 0;
    bool settled = false;
};

}  // namespace Tarnwick
