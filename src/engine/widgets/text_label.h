#pragma once

#include "engine/widgets/text_block.h"
#include "engine/widgets/widget.h"

namespace Engine {

/// A text on a canvas. Without a size it is as large as its text.
class TextLabel : public Widget {
public:
    static constexpr int kAllCharacters = -1;
    static constexpr Color kInk{0.29f, 0.18f, 0.11f, 1};

    std::string text;  ///< UTF-8.
    Asset<Font> font;  ///< "Text" if none.
    float fontSize = 36;
    Color color = kInk;
    Anchor align;
    float lineSpacing = 1;
    bool wraps = true;
    bool shrinks = true;  ///< To half its size at most, where it would not fit.
    float maxWidth = 0;   ///< Where a label without a width wraps.
    /// The rest keep their places unseen, so that words don't jump while they are typed out.
    int visibleCharacters = kAllCharacters;

    float outline = 0;  ///< Its width; up to about a seventh of the font size.
    Color outlineColor = kInk;
    Vec2 shadow;  ///< Its offset.
    Color shadowColor{0, 0, 0, 0.4f};

    static void Describe(Description<TextLabel>& label);

    void SetText(const std::string& value) { text = value; }
    int LineCount() const;

    void Draw(CanvasMesh& mesh, Rect area) const override;

private:
    Vec2 ContentSize(Vec2 room) const override;
    const TextBlock& BlockFor(Vec2 room) const;

    /// Measuring and drawing ask for different rooms, turn and turn about. The last one used comes first.
    mutable std::array<TextBlock, 3> blocks;
};

}  // namespace Engine
