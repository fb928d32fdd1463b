#include "bake/fonts/typeface.h"

#include <SDL_ttf.h>

namespace Bake {

Typeface::Typeface(const std::string& bytes) {
    if (TTF_Init() != 0) return;
    font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, kEm);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
}

Typeface::~Typeface() {
    if (font) TTF_CloseFont(font);
    TTF_Quit();
}

bool Typeface::Has(char16_t code) const {
    return TTF_GlyphIsProvided(font, code);
}

Typeface::Drawing Typeface::Draw(char16_t code) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};
    Image image(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) image.SetBytes(x, y, {.a = row[x]});
    }
    // The surface grows to hold a letter that reaches left of the pen or above the line.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics(font, code, &left, nullptr, nullptr, &top, nullptr);
    return {std::move(image), {std::max(-left, 0), surface->h - std::max(TTF_FontAscent(font), top)}};
}

// The library's own call for pairs knows no OpenType kerning, so whole strings are measured. The bars keep
// overhanging letters from adding to the width.
int Typeface::Advance(const std::u16string& text) const {
    return WidthBetweenBars(text) - WidthBetweenBars(u"");
}

int Typeface::WidthBetweenBars(const std::u16string& text) const {
    std::vector<Uint16> units{'|'};
    units.insert(units.end(), text.begin(), text.end());
    units.insert(units.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(font, units.data(), &width, nullptr);
    return width;
}

}  // namespace Bake
