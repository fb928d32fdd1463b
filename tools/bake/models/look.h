#pragma once

#include "bake/formulas/settings.h"
#include "bake/models/surface.h"

namespace Bake {

/// How a part of a model is coloured. The border between two looks is crisp.
struct Look {
    /// A second colour that shows in places.
    struct Tint {
        enum class Pattern { Fade, Mottle, Strata, Top };

        Pattern pattern;
        Color color;
        float amount;
        Vec3 from, to;  ///< Of a fade, in the model's space.
        Vec3 size;

        bool operator==(const Tint&) const = default;
    };

    /// Takes over what the settings say about colour, and tells whether they said anything.
    bool Change(Settings& settings, const Mat4& placement);
    /// Gives the face its colours, and its texture coordinates if it is to have projected ones.
    void Apply(Face& face) const;

    bool operator==(const Look&) const = default;

    Color color{0.8f, 0.8f, 0.8f};
    std::vector<Tint> tints;
    std::string material = "Plain";
    float uvScale = 0;  ///< Repeats of a texture per unit; 0 for no projection.
    bool hasOwnUvs = false;
};

}  // namespace Bake
