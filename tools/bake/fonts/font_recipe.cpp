// Turns a font file into an atlas of distance fields, a table of its letters, and a copy of its licence.

#include <fmt/format.h>

#include "bake/fonts/typeface.h"
#include "bake/recipe.h"
#include "engine/base/files.h"

namespace Bake {
namespace {

// Letters are drawn this much finer than the field: 256 pixels to the em become 64 texels.
constexpr int kPixelsPerTexel = 4;
constexpr int kSpreadTexels = 10;
constexpr int kSpread = kSpreadTexels * kPixelsPerTexel;  ///< Pixels.
constexpr int kAtlasWidth = 1024;
constexpr int kLeastKerning = 2;  ///< Pixels; less may be rounding.
constexpr uint8_t kHalfOpaque = 128;

struct FontSource {
    std::string file;
    std::string licence;

    static void Describe(Description<FontSource>& source) {
        source.Field("file", &FontSource::file);
        source.Field("licence", &FontSource::licence);
    }
};

// The ink spans from inkMin up to but not including inkMax. The corner stays zero until Pack sets
// it.
struct Letter {
    char16_t code;
    int advance;
    Int2 inkMin;  ///< Pixels from the pen.
    Int2 inkMax;
    Image field;
    Int2 corner;  ///< Of the field, in the atlas.
};

/// Western European letters, and the punctuation of good typesetting.
std::u16string Repertoire() {
    std::u16string codes;
    for (char16_t code = u' '; code <= u'ÿ'; ++code) {
        if (code <= u'~' || code >= u'\u00a0') codes += code;
    }
    return codes + u"Œœ–—‘’“”•…€−";
}

bool IsInked(const Image& image, Int2 at) {
    // Points outside the drawing count as blank, since the field samples a margin around the ink.
    return glm::clamp(at, Int2(0), image.Size() - 1) == at && image.GetBytes(at.x, at.y).a >= kHalfOpaque;
}

/// Mid-grey on the rim, white `kSpread` inside it and black as far outside.
Image DistanceField(const Image& drawing, Int2 from, Int2 texels) {
    Image field(texels.x, texels.y);
    const int rows = texels.y * kPixelsPerTexel + 2 * kSpread;
    // Searching a square of 81 by 81 pixels for each texel would be slow. Instead the nearest
    // pixels sideways are found once per row, and the texels of the column combine them with the
    // steps up and down.
    for (int x = 0; x < texels.x; ++x) {
        // For each row of pixels, how far it is from this column to the nearest blank pixel and the nearest inked one.
        std::vector<std::array<int, 2>> sideways(rows, {kSpread + 1, kSpread + 1});
        for (int row = 0; row < rows; ++row) {
            for (int step = -kSpread; step <= kSpread; ++step) {
                // Index 0 is for blank pixels, 1 for inked ones. A row without that kind in reach
                // keeps 41, one more than the spread.
                int& nearest = sideways[row][IsInked(drawing, from + Int2(x * kPixelsPerTexel + step, row - kSpread))];
                nearest = std::min(nearest, std::abs(step));
            }
        }
        for (int y = 0; y < texels.y; ++y) {
            const bool inside = IsInked(drawing, from + Int2(x, y) * kPixelsPerTexel);
            float distance = INFINITY;
            for (int step = -kSpread; step <= kSpread; ++step) {
                // The table's rows begin kSpread before the field's first texel, hence the offset.
                // The index picks the opposite kind of pixel.
                const int across = sideways[y * kPixelsPerTexel + kSpread + step][!inside];
                // The rim lies between two pixels, half a pixel from the middle of either.
                distance = std::min(distance, Length(Vec2(across, step)) - 0.5f);
            }
            // Next to the rim the distance is 0.5, so the grey is 0.5 + 0.5 / 80 = 0.506 inside
            // and 0.494 outside.
            const float grey = 0.5f + (inside ? distance : -distance) / (2 * kSpread);
            field.SetPixel(x, y, {grey, grey, grey});
        }
    }
    return field;
}

Letter MakeLetter(const Typeface& typeface, char16_t code) {
    const auto [image, pen] = typeface.Draw(code);
    Int2 low = image.Size();
    Int2 high(0);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (IsInked(image, {x, y}))
                std::tie(low, high) = std::pair(glm::min(low, {x, y}), glm::max(high, {x + 1, y + 1}));
        }
    }
    // No ink, as in a space: any inked pixel would have raised both parts of high to at least 1.
    // The box shrinks to the pen.
    if (high == Int2(0)) low = high = pen;
    // Ink 30 pixels wide gives 7 + 20 + 2 = 29 texels. The last one samples 28 * 4 - 40 = 72
    // pixels from the ink's start, 42 past its end. The extra 2 make up for the division rounding
    // down; without them the margin would fall short of the spread of 40.
    const Int2 texels = (high - low) / kPixelsPerTexel + 2 * kSpreadTexels + 2;
    return {code, typeface.Advance({code}), low - pen, high - pen, DistanceField(image, low - kSpread, texels)};
}

/// Row by row; gives each letter its corner.
Image Pack(std::vector<Letter>& letters) {
    Int2 next(0);
    int height = 0;
    for (Letter& letter : letters) {
        // A new row starts below the tallest field so far, so fields of different heights don't
        // overlap.
        if (next.x + letter.field.Width() > kAtlasWidth) next = {0, height};
        letter.corner = next;
        next.x += letter.field.Width();
        height = std::max(height, next.y + letter.field.Height());
    }
    Image atlas(kAtlasWidth, height, kBlack);
    for (const Letter& letter : letters) atlas.Paste(letter.field, letter.corner);
    return atlas;
}

float Ems(int pixels) {
    return static_cast<float>(pixels) / Typeface::kEm;
}

std::string Entry(const Typeface& typeface, const Letter& letter, const std::vector<Letter>& all) {
    std::vector<std::string> kerning;
    for (const Letter& next : all) {
        // Kerning is kept for ASCII pairs alone. Stopping here is enough because the repertoire
        // lists those letters first.
        if (std::max(letter.code, next.code) > u'~') break;
        // If two letters advance 150 and 140 but the pair 280, the change is -10 pixels, about
        // -0.039 em.
        const int change = typeface.Advance({letter.code, next.code}) - letter.advance - next.advance;
        if (std::abs(change) >= kLeastKerning) kerning.push_back(fmt::format("[{},{}]", int{next.code}, Ems(change)));
    }
    // The middle of the field's first texel is the middle of the pixel that was sampled for it.
    const Vec2 origin = Vec2(letter.corner) + 0.5f + (Vec2(kSpread - letter.inkMin) - 0.5f) / float{kPixelsPerTexel};
    return fmt::format(R"({{"code":{},"advance":{},"ink":[{},{},{},{}],"origin":[{},{}],"kerning":[{}]}})",
                       int{letter.code}, Ems(letter.advance), Ems(letter.inkMin.x), Ems(letter.inkMin.y),
                       Ems(letter.inkMax.x), Ems(letter.inkMax.y), origin.x, origin.y, fmt::join(kerning, ","));
}

void BakeFont(Job& job) {
    const auto source = Read<FontSource>(job.Document());
    const auto read = [&](const std::string& path) {
        std::optional<std::string> bytes = ReadFile(path);
        if (!bytes)
            throw Mistake(fmt::format("{}: '{}' can't be read. Is its package installed?", job.Source().path, path));
        return std::move(*bytes);
    };
    const std::string bytes = read(source.file);
    const Typeface typeface(bytes);
    if (!typeface.IsOpen()) throw Mistake(fmt::format("{}: '{}' is no font.", job.Source().path, source.file));

    std::vector<Letter> letters;
    for (const char16_t code : Repertoire()) {
        if (typeface.Has(code)) letters.push_back(MakeLetter(typeface, code));
    }
    const std::string atlas = job.Name() + "Letters";
    // Packing comes before the entries are written, because each origin is worked out from the
    // corner that Pack sets.
    job.Emit("textures/" + atlas + ".png", Pack(letters).EncodePng(Channels::Rgb));

    std::vector<std::string> entries;
    for (const Letter& letter : letters) entries.push_back(Entry(typeface, letter, letters));
    // The cap height is measured on a fresh drawing of H, from the baseline to the top of its ink.
    job.Emit("fonts/" + job.Name() + ".json",
             fmt::format(R"({{"atlas":"{}","capHeight":{},"texelsPerEm":{},"spread":{},"glyphs":[{}]}})", atlas,
                         Ems(MakeLetter(typeface, u'H').inkMax.y), Typeface::kEm / kPixelsPerTexel, Ems(kSpread),
                         fmt::join(entries, ",\n")));
    job.Emit("licences/" + std::filesystem::path(source.file).stem().string() + ".txt", read(source.licence));
}

const Recipe kFonts(".font", {"fonts"}, BakeFont);

}  // namespace
}  // namespace Bake
