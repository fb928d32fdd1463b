/*
 * Lays out a text once, on construction, and draws it any number of times. The constructor wraps
 * the words, shrinks the font while they overflow the room, and may then narrow the lines until
 * they are about even. Positions and line widths are kept in ems, and `size` and drawing scale
 * them by the final font size.
 */
#include "engine/widgets/text_block.h"

#include "engine/base/text.h"
#include "engine/widgets/canvas_mesh.h"

namespace Engine {
namespace {

constexpr float kLineHeight = 1.25f;  ///< Ems.
constexpr float kShrinkStep = 0.95f;
constexpr float kLeastShrink = 0.5f;
/// A text must fit the room that was made to its measure, whatever rounding did in between.
constexpr float kSlack = 0.01f;
/// Halvings of the width in the search for even lines; the last is a few thousandths of an em.
constexpr int kBalanceSteps = 12;

}  // namespace

TextBlock::TextBlock(std::string ofText, Style inStyle)
    : text(std::move(ofText)), style(std::move(inStyle)), fontSize(style.fontSize) {
    if (!style.font || fontSize <= 0 || text.empty()) return;
    const std::u32string characters = DecodeUtf8(text);
    const auto overflows = [&](int axis) { return style.room[axis] > 0 && size[axis] > style.room[axis] + kSlack; };
    // The limit is in ems, so it grows as the font shrinks: a room of 100 holds 5 ems at size 20
    // and about 5.26 at 19. That is why each shrink arranges the text anew.
    const auto limit = [&] { return style.wraps && style.room.x > 0 ? (style.room.x + kSlack) / fontSize : INFINITY; };
    Arrange(characters, limit());
    // The least shrink allows at most 13 steps, as 0.95 to the 13th is 0.513 and one more would
    // fall below half. Text that still overflows stays so.
    while (style.shrinks && (overflows(0) || overflows(1)) && fontSize * kShrinkStep >= style.fontSize * kLeastShrink) {
        fontSize *= kShrinkStep;
        Arrange(characters, limit());
    }
    if (style.balances && std::isfinite(limit()) && LineCount() > 1)
        Arrange(characters, BalancedLimit(characters, limit()));
}

// Searches for the narrowest limit that needs no more lines than now. `fits` always keeps the line
// count and `tooNarrow` does not. The last trial stays in the letters, so the caller must arrange
// them again with the result.
float TextBlock::BalancedLimit(const std::u32string& characters, float limit) {
    const int lines = LineCount();
    float fits = limit;
    float tooNarrow = 0;
    for (int step = 0; step < kBalanceSteps; ++step) {
        const float middle = (fits + tooNarrow) / 2;
        Arrange(characters, middle);
        (LineCount() > lines ? tooNarrow : fits) = middle;
    }
    return fits;
}

float TextBlock::LineHeight() const {
    return fontSize * kLineHeight * style.lineSpacing;
}

void TextBlock::Arrange(const std::u32string& characters, float limit) {
    letters.clear();
    lineWidths.assign(1, 0);
    float pen = 0;
    for (size_t at = 0; at < characters.size();) {
        if (characters[at] == U'\n') {
            lineWidths.push_back(pen = 0);
            ++at;
        } else if (characters[at] <= U' ') {
            pen += style.font->GlyphOf(U' ').advance;
            ++at;
        } else {
            const size_t word = letters.size();
            float width = 0;
            // The string's terminating null counts as a blank, so it ends the last word and makes
            // the look at the next character valid there too.
            for (; characters[at] > U' '; ++at) {
                const Font::Glyph& glyph = style.font->GlyphOf(characters[at]);
                letters.push_back({&glyph, static_cast<int>(at), 0, width});
                width += glyph.AdvanceBefore(characters[at + 1]);
            }
            // A word moves down whole, and only if its line already has one, so a word wider than
            // the limit gets its own line and overflows.
            if (lineWidths.back() > 0 && pen + width > limit) lineWidths.push_back(pen = 0);
            for (Letter& letter : std::span(letters).subspan(word)) {
                letter.line = LineCount() - 1;
                letter.x += pen;
            }
            // Only words widen a line, so trailing blanks do not disturb its alignment.
            lineWidths.back() = pen += width;
        }
    }
    size = {std::ranges::max(lineWidths) * fontSize, static_cast<float>(LineCount()) * LineHeight()};
}

void TextBlock::Draw(CanvasMesh& mesh, Rect area, Anchor align, const Ink& ink) const {
    const Texture* const atlas = letters.empty() ? nullptr : style.font->Atlas();
    if (!atlas) return;
    const Font& font = *style.font;
    const float soft = (1 / mesh.PixelsPerUnit() + ink.blur) / fontSize;
    // The growth leaves room for half of the soft edge within the font's spread.
    const float growth = std::min(ink.boldness / fontSize, std::max(font.spread - soft / 2, 0.0f));
    // With a spread of 0.1 em, a growth of 0.02 and a softness of 0.05, the threshold drops from
    // 0.5 to 0.4 and the slope is 4.
    const Vec2 edge(0.5f - growth / (2 * font.spread), 2 * font.spread / soft);
    const Vec2 reach(std::min(growth + soft / 2, font.spread));
    const Vec2 atlasSize = atlas->Size();

    // Capitals sit in the middle of their line, whatever room the typeface keeps above and below.
    const float top = area.At(align).y + size.y * (1 - align.y);
    const float firstBaseline = top - (LineHeight() + font.capHeight * fontSize) / 2;
    mesh.SetPaint(CanvasMesh::Paint::Letters, atlas);
    for (const Letter& letter : letters) {
        // The index counts blanks and line breaks too: 3 characters of "ab cd" show only "ab". The
        // layout is that of the whole text, so letters stay put as more appear.
        if (ink.characters >= 0 && letter.index >= ink.characters) break;
        const Font::Glyph& glyph = *letter.glyph;
        const Rect box = Rect{{glyph.ink.x, glyph.ink.y}, {glyph.ink.z, glyph.ink.w}}.Grown(reach);
        // Each line is aligned by its own width: centred, a line of 4 ems starts 2 ems left of the
        // anchor point.
        const Vec2 pen(area.At(align).x + (letter.x - lineWidths[letter.line] * align.x) * fontSize,
                       firstBaseline - static_cast<float>(letter.line) * LineHeight());
        const auto toUv = [&](Vec2 point) { return (glyph.origin + point * font.texelsPerEm) / atlasSize; };
        mesh.AddQuad({pen + box.min * fontSize, pen + box.max * fontSize}, ink.color, {toUv(box.min), toUv(box.max)},
                     edge);
    }
}

}  // namespace Engine
