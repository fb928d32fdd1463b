#pragma once

#include "bake/levels/level_map.h"

namespace Bake {

/// What the levels of a world share, from a `.dressing` file: characters for their props, and things to strew over the
/// solid rock.
class Dressing {
public:
    static void Describe(Description<Dressing>& self);

    /// The shared characters together with a level's own, which win.
    Value LegendWith(const Value& own) const;
    /// Children for the scene: the same for the same map, and clear of its floor and of what it places itself.
    Value WallTops(const LevelMap& map) const;

private:
    struct Ornament {
        Value source;       ///< A template's name.
        int clearance = 1;  ///< Cells of bare wall that it needs all round.

        static void Describe(Description<Ornament>& self);
    };

    Value legend;
    std::vector<Ornament> wallTops;
    float wallHeight = 0;
};

}  // namespace Bake
