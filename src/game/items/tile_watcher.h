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

    static void Describe(Description<TileWatcher>& self);

protected:
    void OnStart() override;
    /// Raises the events once the grid's lists are up to date.
    virtual Sequence WaitASec(Ref<TileBasic> tile);

private:
    void Instance_OnTileDestroyed(Ref<TileBasic> tile) { Run(WaitASec(tile)); }
};

}  // namespace Tarnwick
