#pragma once

#include "bake/recipe.h"
#include "bake/sounds/synthesis.h"

namespace Bake::Sounds {

/// The source file that holds what sounds and tunes share.
inline constexpr char kSoundKit[] = "Shared.soundkit";

/// Sources of sound that play together, as content describes them; docs/sounds.md has the words.
class Patch {
public:
    /// Moves the sources out of the map and leaves its other members.
    static Patch TakeFrom(Value& map, Job& job, int depth = 0);

    Patch();
    Patch(Patch&&) noexcept;
    ~Patch();

    bool IsEmpty() const;
    /// `loop` is the length of the loop that it is for, or 0. `tuning` scales every frequency.
    Signal Render(float loop, RandomSource& random, float tuning = 1) const;

private:
    struct Source;

    std::vector<Source> sources;
};

}  // namespace Bake::Sounds
