#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class TileBasic;

/// Raises scene events when tiles are destroyed, until it is first disabled.
class TileWatcher : public Component {
public:
    SceneEvent onTileDestroyed;
    SceneEvent onWatchedTileDestroyed;
    SceneEvent onAllBreakblesCleared;
    std::vector<Ref<TileBasic>> watchTheseTiles;
    /// Cells of the grid whose tiles, as they stand on the first frame, are watched too: a level's tiles are made
    /// as it loads, so that its scene can name them only by their place.
    std::vector<Vec2> watchTheseCells;

    static void Describe(Description<TileWatcher>& self);

protected:
    void OnStart() override;
    /// Raises the events once the grid's lists are up to date.
    virtual Sequence WaitASec(Ref<TileBasic> tile);

private:
    void Instance_OnTileDestroyed(Ref<TileBasic> tile) { Run(WaitASec(tile)); }
};

}  // namespace Tarnwick
