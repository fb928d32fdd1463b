#pragma once

#include <map>
#include <vector>

#include "engine/base/description.h"
#include "engine/render/texture.h"
#include "engine/widgets/rect.h"

namespace Engine {

/// A baked typeface. Its atlas holds each letter's distance to its rim, so one picture is sharp at every size and gives
/// outlines too. Lengths are in ems.
class Font : public Resource {
public:
    static constexpr std::string_view kFolder = "fonts";

    struct Glyph {
        int code = 0;
        float advance = 0;
        Vec4 ink;                   ///< Left, bottom, right and top, from the pen on the baseline.
        Vec2 origin;                ///< Where that pen stands in the atlas, in texels.
        std::vector<Vec2> kerning;  ///< The code of a following character, and what it adds to the advance.

        static void Describe(Description<Glyph>& glyph);

        float AdvanceBefore(char32_t next) const;
    };

    float capHeight = 0;
    float texelsPerEm = 1;
    float spread = 0;  ///< How far the field reaches on each side of a rim.

    static void Describe(Description<Font>& font);

    /// The one for running text.
    static Asset<Font> Default();

    /// A question mark stands in for a character that it lacks.
    const Glyph& GlyphOf(char32_t code) const;
    /// Loaded on first use, since measuring doesn't need it.
    const Texture* Atlas() const;

private:
    std::vector<Glyph> glyphs;  ///< By rising code.
    std::string atlasName;
    mutable Asset<Texture> atlas;
};

}  // namespace Engine
