#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class FossilPiece;
class TileBasic;

/// The companion of a piece that spans several cells. The piece is stuck until every tile over it has been dug away.
class BigFossil : public Component {
public:
    int sizeX = 1;  ///< Cells across.
    int sizeY = 1;  ///< Cells in depth.

    bool buried = false;

    static void Describe(Description<BigFossil>& self);

    /// Holds the piece still and starts to watch the tiles.
    void Initialize();
    /// Looks for covering tiles at the end of the frame; before `Initialize` it does nothing.
    void InitialTileCheck();
    /// Takes the size in cells from the piece's collider.
    void CalcSize();

private:
    Sequence CheckAtFrameEnd();
    void TileDestroyed(Ref<TileBasic> tile);
    void FindTiles(Ref<TileBasic> destroyedTile);
    void BuriedCheck();

    Ref<FossilPiece> myPiece;
    std::vector<Ref<TileBasic>> myTiles;
};

}  // namespace Tarnwick
