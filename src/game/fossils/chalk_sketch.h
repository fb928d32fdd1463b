#pragma once

#include "game/core/prelude.h"

namespace Engine {
class MeshRenderer;
}

namespace Tarnwick {

class FossilPiece;

/// The picture of a door's outline: the wanted bone itself, pressed flat, inside a frame the size of its slab.
class ChalkSketch : public Component {
public:
    struct Look {
        float maskPower;  ///< How densely the chalk covers.
        float pan;        ///< How far the hatching has slid.
        Color color;
    };
    static constexpr Look kEmpty{1.5f, 0, kWhite};
    static constexpr Look kFilled{5, 1, {0, 1, 1, 1}};
    static constexpr Look kWillSnap{8, 2, {0, 1, 1, 1}};

    std::vector<Ref<MeshRenderer>> boneStrokes;  ///< Each is below a parent that flattens it.
    Ref<MeshRenderer> frame;                     ///< A unit square, lying flat.

    Look look = kEmpty;  ///< What it shows draws near to this.

    static void Describe(Description<ChalkSketch>& self);

    void Depict(const FossilPiece& piece);

private:
    void OnLateFrame() override;

    Look shown = kEmpty;
};

}  // namespace Tarnwick
