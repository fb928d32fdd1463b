#pragma once

#include "support/explorer.h"

namespace Tarnwick {

/// A player who lays a bridge where the way crosses a chasm, with the stick and the buttons alone: carries the nearest
/// bridge that lies rolled up to the bank, faces the far one and lets it go over the edge.
class BridgeLayer {
public:
    BridgeLayer(GameTest& game, Explorer& explorer) : game(game), explorer(explorer) {}

    /// Over the pit beside that cell of its bank; true at once if a bridge spans it already.
    [[nodiscard]] bool LayFrom(Int2 bank);

private:
    GameTest& game;
    Explorer& explorer;
};

}  // namespace Tarnwick
