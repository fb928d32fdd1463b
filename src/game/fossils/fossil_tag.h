#pragma once

namespace Tarnwick {

/// What kind of bone a piece is. The collector's quests ask for skeletons by these.
enum class FossilTag {
    small,
    medium,
    big,
    skull,
    spine,
    tail,
    claw,
    foot,
    arm,
    body,
    digsite,
    mushroom,
    lava,
    carnivore,
    herbivore,
    fin,
    wing,
    rexskull,
    birdskull,
    basicskull,
};

}  // namespace Tarnwick
