/*
 * Builds the functions that tell how strongly a layer shows at each place of a picture. A table
 * maps a word to the reader for its kind, which takes its settings once and returns a closure
 * holding plain values. Further closures are then wrapped around that one for tiling, warping,
 * levels and relief, in this order. The random kinds work on a lattice with whole counts that
 * wraps round, so their opposite edges meet.
 */
#include "bake/textures/pattern.h"

#include "bake/formulas/distances.h"
#include "bake/formulas/noise.h"

namespace Bake {
namespace {

int DrawSeed(Settings& settings) {
    // The draw happens even when a seed is given, so fixing one pattern's seed does not shift the
    // random numbers that later ones get.
    return settings.Get("seed", settings.Variables().Random().Between(0, 9999));
}

Int2 CellCounts(Settings& settings) {
    // Rounded up to whole cells, since a fraction of a cell would not meet itself at the picture's
    // edge.
    return glm::ceil(settings.Positive("cells", Vec2(4)));
}

/// 1 inside, 0 outside; the edge fades inwards over `soft`.
float Coverage(float distance, float soft) {
    // The edge itself has no coverage: with a `soft` of 0.008, a place 0.004 inside gets 0.5 and
    // one 0.008 inside gets 1.
    return glm::smoothstep(0.0f, soft, -distance);
}

float Softness(Settings& settings) {
    return settings.Positive("soft", 0.008f);
}

Pattern Fill(Settings&) {
    return [](Vec2) { return 1.0f; };
}

Pattern Clouds(Settings& settings) {
    const Int2 cells = CellCounts(settings);
    const int octaves = Clamp(settings.Get("octaves", 3), 1, 8), seed = DrawSeed(settings);
    return [=](Vec2 p) {
        float sum = 0;
        for (int octave = 0; octave < octaves; ++octave) {
            // Each octave doubles the cells and halves the weight: 4 cells and 3 octaves add up
            // grids of 4, 8 and 16 with weights 1, 0.5 and 0.25.
            const Int2 period = cells << octave;
            sum += Noise({p * Vec2(period), seed + octave}, period) / static_cast<float>(1 << octave);
        }
        return Clamp01(0.5f + 0.42f * sum);
    };
}

/// The cell that a place lies in, when each grid square has one scattered centre. Lengths are in squares.
struct CellSample {
    // Both distances start beyond anything that the search can find nearby.
    float toCenter = 9;
    float toNextCenter = 9;
    float shade = 0;
};

std::function<CellSample(Vec2)> ReadCells(Settings& settings) {
    const Vec2 cells = CellCounts(settings);
    const float jitter = Clamp01(settings.Get("jitter", 0.9f));
    // Each cell uses three draws, at the seed and the two numbers after it. Multiplying by 3 keeps
    // neighbouring seeds from sharing any.
    const int seed = DrawSeed(settings) * 3;
    return [=](Vec2 p) {
        CellSample sample;
        // A scattered centre may lie nearer than the one in the place's own square, so the eight
        // squares around it are searched too.
        for (int i = 0; i < 9; ++i) {
            const Vec2 square = glm::floor(p * cells) + Vec2(i % 3 - 1, i / 3 - 1);
            // The draws use the wrapped square but the distance the unwrapped one, so a cell cut
            // by one edge of the picture goes on at the opposite edge.
            const auto draw = [&](int which) { return LatticeFraction({glm::mod(square, cells), seed + which}); };
            const float distance = Distance(square + 0.5f + (Vec2(draw(0), draw(1)) - 0.5f) * jitter, p * cells);
            // This must come before the nearest centre is replaced, because a beaten nearest
            // becomes the second. Distances of 0.7, 0.4 and 0.5 leave 0.4 as the nearest and 0.5
            // as the next.
            sample.toNextCenter = std::min(sample.toNextCenter, std::max(distance, sample.toCenter));
            if (distance < sample.toCenter) sample = {distance, sample.toNextCenter, draw(2)};
        }
        return sample;
    };
}

Pattern Cells(Settings& settings) {
    return [cells = ReadCells(settings)](Vec2 p) { return cells(p).shade; };
}

Pattern Cracks(Settings& settings) {
    const float width = settings.Positive("width", 0.08f);
    return [width, cells = ReadCells(settings)](Vec2 p) {
        const CellSample cell = cells(p);
        // The two distances are equal on the border between cells, so a crack is full there, half
        // gone where they differ by half the width, and gone where they differ by the whole width.
        return Coverage(cell.toNextCenter - cell.toCenter - width, width);
    };
}

Pattern Spots(Settings& settings) {
    const float radius = settings.Positive("radius", 0.2f), share = settings.Positive("share", 1.0f);
    const float soft = settings.Positive("soft", 0.04f);
    return [=, cells = ReadCells(settings)](Vec2 p) {
        const CellSample cell = cells(p);
        // The shade both picks the cells that get a spot and sets its size. With a share of 0.5, a
        // shade of 0 gives the full radius, one just under 0.5 gives 0.4 of it, and the rest stay
        // empty.
        return cell.shade < share ? Coverage(cell.toCenter - radius * Lerp(1.0f, 0.4f, cell.shade / share), soft) : 0;
    };
}

Pattern Stripes(Settings& settings) {
    const auto counts = settings.Need<Vec2>("count");
    // Whole counts along both axes tile. The wave starts at 0 in the bottom left corner.
    return [=](Vec2 p) { return 0.5f - 0.5f * std::cos(2 * kPi * dot(p, counts)); };
}

Pattern Gradient(Settings& settings) {
    const Vec2 from = settings.Get("from", Vec2(0, 0)), span = settings.Get("to", Vec2(0, 1)) - from;
    // The place is projected onto the line between the two points, so the gradient is 0 at `from`,
    // 1 at `to`, and constant across.
    return [=](Vec2 p) { return Clamp01(dot(p - from, span) / dot(span, span)); };
}

/// A shape given by its distance about its own centre, placed, and filled or outlined.
Pattern Placed(Settings& settings, std::function<float(Vec2)> distance, Vec2 defaultPlace = Vec2(0.5f)) {
    const Vec2 at = settings.Get("at", defaultPlace);
    // The place is turned backwards instead of the shape forwards, so the distance functions need
    // to know nothing of the turn.
    const Quat back = AngleAxis(-settings.Get("turn", 0.0f), kForward);
    const float outline = settings.Get("outline", 0.0f), soft = Softness(settings);
    return [=](Vec2 p) {
        const float toEdge = distance(back * Vec3(p - at, 0));
        // An outline lies half inside and half outside the edge.
        return Coverage(outline > 0 ? std::abs(toEdge) - outline / 2 : toEdge, soft);
    };
}

Pattern Disc(Settings& settings) {
    const Vec2 radii = settings.Positive("radius", Vec2(0.5f));
    // Exact for a circle. For an ellipse the smaller radius turns the ratio back into an
    // approximate length.
    return Placed(settings, [=](Vec2 p) { return (Length(p / radii) - 1) * std::min(radii.x, radii.y); });
}

Pattern Box(Settings& settings) {
    const Vec2 half = settings.Positive("size", Vec2(1)) / 2.0f;
    const float corners = settings.Get("corners", 0.0f);
    // The box is shrunk by the corner radius and then grown by it again, which rounds the corners
    // but keeps the outer size.
    return Placed(settings, [=](Vec2 p) { return CornerDistance(glm::abs(p) - half + corners) - corners; });
}

Pattern Line(Settings& settings) {
    const auto points = settings.Need<std::vector<Vec2>>("points");
    const Vec2 widths = settings.Positive("width", Vec2(0.02f));
    const auto distance = [=](Vec2 p) {
        float nearest = 9;
        for (size_t i = 1; i < points.size(); ++i) {
            const Vec2 span = points[i] - points[i - 1], offset = p - points[i - 1];
            const float t = Clamp01(dot(offset, span) / dot(span, span));
            // The width changes by count of points, not by length: with three points, the middle
            // one has the mean width however long the two pieces are.
            const float along = (static_cast<float>(i - 1) + t) / static_cast<float>(points.size() - 1);
            nearest = std::min(nearest, Distance(offset, span * t) - Lerp(widths.x, widths.y, along) / 2);
        }
        return nearest;
    };
    // The default place is the origin, so that points are read as places of the picture.
    return Placed(settings, distance, Vec2(0));
}

struct PatternKind {
    Pattern (*read)(Settings&);
    bool isShape = false;
};

const std::map<std::string_view, PatternKind> kKinds{
    {"fill", {Fill}},     {"noise", {Clouds}},    {"cells", {Cells}},       {"cracks", {Cracks}},
    {"spots", {Spots}},   {"stripes", {Stripes}}, {"gradient", {Gradient}}, {"disc", {Disc, true}},
    {"box", {Box, true}}, {"line", {Line, true}}};

Pattern Wrapped(const Pattern& shape) {
    return [=](Vec2 p) {
        float most = 0;
        // The strongest of the nine copies counts, so a shape that overlaps its own copy does not
        // add up.
        for (int i = 0; i < 9; ++i) most = std::max(most, shape(p + Vec2(i % 3 - 1, i / 3 - 1)));
        return most;
    };
}

Pattern Warped(const Pattern& plain, Settings settings) {
    const auto amount = settings.Need<Vec2>("amount");
    const Pattern acrossX = Clouds(settings);
    settings.RejectOthers();
    // One noise serves both axes, the second read at an offset so that the two shifts differ. Its
    // range is stretched to run from -1 to 1, which makes `amount` the greatest shift either way.
    return
        [=](Vec2 p) { return plain(p + (Vec2(acrossX(p), acrossX(p + Vec2(0.37f, 0.61f))) * 2.0f - 1.0f) * amount); };
}

}  // namespace

bool IsPatternWord(std::string_view word) {
    return kKinds.contains(word);
}

Pattern ReadPattern(Settings& settings, bool tiles) {
    const PatternKind& kind = kKinds.at(settings.Word());
    Pattern pattern = kind.read(settings);
    // Shapes are wrapped before the warp, as a warped place may lie outside the picture and must
    // find the copies there.
    if (tiles && kind.isShape) pattern = Wrapped(pattern);
    if (const Value* warp = settings.Take("warp")) pattern = Warped(pattern, {"warp", *warp, settings.Variables()});
    const Vec2 levels = settings.Get("levels", Vec2(0, 1));
    // Levels of 0.4 and 0.6 turn 0.45 into 0.25 and cut off what lies beyond them. In reverse
    // order, as 1 and 0, they invert the pattern.
    pattern = [=](Vec2 p) { return Clamp01((pattern(p) - levels.x) / (levels.y - levels.x)); };
    if (const Vec2 relief = settings.Get("relief", Vec2(0)); relief != Vec2(0)) {
        // Shows where the pattern is stronger than at the offset place; flat parts and rises in
        // that direction give 0. The closure copies the present pattern before the assignment
        // replaces it.
        pattern = [=](Vec2 p) { return Clamp01(pattern(p) - pattern(p + relief)); };
    }
    return pattern;
}

}  // namespace Bake
