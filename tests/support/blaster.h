#pragma once

#include "support/explorer.h"

namespace Tarnwick {

class DynamicExplosion;

/// A player who opens walls that only a blast opens, with the stick and the buttons alone: takes a stick of dynamite
/// that lies loose, or steps on a hatch's plate for one, carries it to the wall, lights it and keeps clear.
class Blaster {
public:
    /// The others stand clear before the fuse is lit.
    Blaster(GameTest& game, Explorer& explorer, std::vector<Explorer*> others = {})
        : game(game), explorer(explorer), others(std::move(others)) {}

    /// Blasts each such wall that stands in the way to the point, and nothing else does; false if one stays.
    [[nodiscard]] bool ClearTheWayTo(Vec3 point);

private:
    bool Blast(Int2 wall, Int2 spot);
    /// The nearest stick that is free to be taken, from a hatch if none lies about.
    Ref<DynamicExplosion> FetchAStick();

    GameTest& game;
    Explorer& explorer;
    std::vector<Explorer*> others;
};

}  // namespace Tarnwick
