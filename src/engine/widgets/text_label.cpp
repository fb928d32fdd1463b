/*
 * Arranges a label's text on demand and paints it in up to three layers. Measuring, counting lines
 * and drawing share a small cache of arranged texts, looked up by the text and every style value,
 * so a changed field simply misses the cache and needs no notice.
 */
#include "engine/widgets/text_label.h"

namespace Engine {
namespace {

/// Of a shadow, as a share of its offset.
constexpr float kShadowBlur = 0.6f;

}  // namespace

void TextLabel::Describe(Description<TextLabel>& label) {
    label.Base<Widget>();
    label.Field("text", &TextLabel::text);
    label.Field("font", &TextLabel::font);
    label.Field("fontSize", &TextLabel::fontSize);
    label.Field("color", &TextLabel::color);
    label.Field("align", &TextLabel::align);
    label.Field("lineSpacing", &TextLabel::lineSpacing);
    label.Field("wraps", &TextLabel::wraps);
    label.Field("shrinks", &TextLabel::shrinks);
    label.Field("maxWidth", &TextLabel::maxWidth);
    label.Field("visibleCharacters", &TextLabel::visibleCharacters);
    label.Field("outline", &TextLabel::outline);
    label.Field("outlineColor", &TextLabel::outlineColor);
    label.Field("shadow", &TextLabel::shadow);
    label.Field("shadowColor", &TextLabel::shadowColor);
    label.Operation("SetText", &TextLabel::SetText);
}

const TextBlock& TextLabel::BlockFor(Vec2 room) const {
    const TextBlock::Style style{
        font ? font : Font::Default(), fontSize, lineSpacing, wraps, shrinks, room, align.x == 0.5f};
    auto found = std::ranges::find_if(blocks, [&](const TextBlock& each) { return each.IsOf(text, style); });
    // On a miss, stepping back from the end picks the block unused for longest. It is overwritten,
    // and `found` then points at it for the rotation.
    if (found == blocks.end()) *--found = TextBlock(text, style);
    // Moves the block to the front and the ones before it back by one: a hit at index 2 turns 0 1
    // 2 into 2 0 1. The returned reference holds this text only until a later call reuses the
    // slot.
    std::rotate(blocks.begin(), found, found + 1);
    return blocks.front();
}

Vec2 TextLabel::ContentSize(Vec2 room) const {
    return BlockFor({room.x > 0 ? room.x : maxWidth, room.y}).Size();
}

int TextLabel::LineCount() const {
    return BlockFor(Size() - 2.0f * padding).LineCount();
}

void TextLabel::Draw(CanvasMesh& mesh, Rect area) const {
    area = area.Grown(-padding);
    const TextBlock& block = BlockFor(area.Size());
    // Back to front: shadow, outline, letters. Both backgrounds take on the alpha of the text, so
    // they fade with it: 0.4 under a text at 0.5 gives 0.2. An offset of (3, 4) has length 5 and
    // blurs over 3 units.
    if (shadow != Vec2(0)) {
        block.Draw(mesh, area.Moved(shadow), align,
                   {shadowColor * kWhite.WithAlpha(color.a), outline, Length(shadow) * kShadowBlur, visibleCharacters});
    }
    if (outline > 0) {
        block.Draw(mesh, area, align, {outlineColor * kWhite.WithAlpha(color.a), outline, 0, visibleCharacters});
    }
    block.Draw(mesh, area, align, {color, 0, 0, visibleCharacters});
}

}  // namespace Engine

template class Registered<Engine::TextLabel>;
