/*
 * Finds glyphs by character code and loads the atlas on demand. The search is a binary one and
 * nothing here sorts the glyphs, so content must list them by rising code.
 */
#include "engine/widgets/font.h"

#include "engine/scene/resources.h"

namespace Engine {

void Font::Glyph::Describe(Description<Glyph>& glyph) {
    glyph.Field("code", &Glyph::code);
    glyph.Field("advance", &Glyph::advance);
    glyph.Field("ink", &Glyph::ink);
    glyph.Field("origin", &Glyph::origin);
    glyph.Field("kerning", &Glyph::kerning);
}

float Font::Glyph::AdvanceBefore(char32_t next) const {
    // With an advance of 0.6 and a kerning entry of (65, -0.05), the advance before an "A" is
    // 0.55.
    const auto pair = std::ranges::find_if(kerning, [&](Vec2 each) { return each.x == static_cast<float>(next); });
    return advance + (pair == kerning.end() ? 0 : pair->y);
}

void Font::Describe(Description<Font>& font) {
    font.Field("capHeight", &Font::capHeight);
    font.Field("texelsPerEm", &Font::texelsPerEm);
    font.Field("spread", &Font::spread);
    font.Field("glyphs", &Font::glyphs);
    font.Field("atlas", &Font::atlasName);
}

Asset<Font> Font::Default() {
    return Resources().Find<Font>("Text");
}

const Font::Glyph& Font::GlyphOf(char32_t code) const {
    static const Glyph nothing;
    const auto found = std::ranges::lower_bound(glyphs, static_cast<int>(code), {}, &Glyph::code);
    if (found != glyphs.end() && found->code == static_cast<int>(code)) return *found;
    // A missing character becomes a question mark, and a missing question mark an empty glyph
    // without advance. The test also ends the recursion.
    return code == U'?' ? nothing : GlyphOf(U'?');
}

const Texture* Font::Atlas() const {
    // While no texture is found `atlas` stays empty, so the next call looks again.
    if (!atlas) {
        atlas = Resources().Find<Texture>(atlasName);
        // The letters read their distances from the red channel alone.
        if (atlas) atlas->holds = Texture::Holds::Mask;
    }
    return atlas.Get();
}

}  // namespace Engine

template class Registered<Engine::Font>;
