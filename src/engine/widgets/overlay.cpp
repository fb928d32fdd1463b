/*
 * Gathers lines of text over a frame and draws them as one column in the top left corner. Lines
 * pile up until the next input phase empties them, and drawing only reads them. Each line is one
 * row of fixed height, and the widest sets the box.
 */
#include "engine/widgets/overlay.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_mesh.h"
#include "engine/widgets/canvas_painter.h"
#include "engine/widgets/text_block.h"

namespace Engine {
namespace {

constexpr float kFontSize = 26;
constexpr float kLineHeight = 38;
constexpr float kGap = 16;
constexpr Color kBackground{0, 0, 0, 0.7f};
constexpr Color kBoxColor{0.75f, 0.5f, 0.15f, 1};

}  // namespace

void OverlayService::AddLine(std::string text, bool boxed) {
    CanvasPainter::Engage();
    lines.push_back({std::move(text), boxed});
}

void OverlayService::OnPhase(Phase phase) {
    if (phase == Phase::Input) lines.clear();
}

void OverlayService::Draw(CanvasMesh& mesh) const {
    const Asset<Font> font = lines.empty() ? nullptr : Font::Default();
    if (!font) return;
    std::vector<TextBlock> blocks;
    float width = 0;
    for (const Line& line : lines) {
        blocks.emplace_back(line.text, TextBlock::Style{font, kFontSize});
        width = std::max(width, blocks.back().Size().x);
    }

    const Vec2 topLeft = Anchor(0, 1).In(Canvas::ScreenSize() - 4 * kGap);
    // Rows count downwards while y grows upwards, so row 1 alone spans from 38 to 76 units below
    // `topLeft`.
    const auto rows = [&](size_t first, size_t count) {
        return Rect{topLeft - Vec2(0, (first + count) * kLineHeight), topLeft + Vec2(width, first * -kLineHeight)};
    };
    mesh.SetSpace(Canvas::ScreenToClip());
    mesh.SetPaint(CanvasMesh::Paint::Plain);
    mesh.AddQuad(rows(0, lines.size()).Grown(Vec2(kGap)), kBackground);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].boxed) mesh.AddQuad(rows(i, 1).Grown({kGap / 2, 0}), kBoxColor);
    }
    // Text comes after all the quads because drawing a block switches the mesh to the paint for
    // letters.
    for (size_t i = 0; i < lines.size(); ++i) blocks[i].Draw(mesh, rows(i, 1), Anchor(0, 0.5f), {});
}

}  // namespace Engine
