#pragma once

#include <string>
#include <vector>

#include "engine/widgets/anchor.h"
#include "engine/widgets/font.h"

namespace Engine {

class CanvasMesh;

/// A text broken into lines, with a place for every letter.
class TextBlock {
public:
    struct Style {
        Asset<Font> font;
        float fontSize = 0;
        float lineSpacing = 1;
        bool wraps = false;    ///< At blanks, to stay within the room's width.
        bool shrinks = false;  ///< To half its size at most, to stay within the room.
        Vec2 room;             ///< A side of 0 has no limit.
        /// Evens out the lines that wrapping made, so that a centred text ends in no lone word.
        bool balances = false;

        bool operator==(const Style&) const = default;
    };

    struct Ink {
        Color color = kWhite;
        float boldness = 0;   ///< Units by which the letters grow on all sides.
        float blur = 0;       ///< Units over which their rims fade.
        int characters = -1;  ///< How many are shown; all if negative.
    };

    TextBlock() = default;
    TextBlock(std::string text, Style style);

    bool IsOf(const std::string& otherText, const Style& other) const { return style == other && text == otherText; }
    Vec2 Size() const { return size; }
    int LineCount() const { return static_cast<int>(lineWidths.size()); }

    void Draw(CanvasMesh& mesh, Rect area, Anchor align, const Ink& ink) const;

private:
    struct Letter {
        const Font::Glyph* glyph;
        int index;  ///< In the text, in characters.
        int line;
        float x;  ///< Ems from the start of the line.
    };

    void Arrange(const std::u32string& characters, float limit);
    /// The least width, in ems, at which the text still takes no more lines than it does now.
    float BalancedLimit(const std::u32string& characters, float limit);
    float LineHeight() const;

    std::string text;
    Style style;
    float fontSize = 0;  ///< After shrinking.
    std::vector<Letter> letters;
    std::vector<float> lineWidths;  ///< In ems.
    Vec2 size;
};

}  // namespace Engine
