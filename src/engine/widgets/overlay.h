#pragma once

#include "engine/scene/world.h"
#include "engine/widgets/font.h"

namespace Engine {

class CanvasMesh;

/// A column of plain lines for developers, on a dark box in front of everything. It starts every frame empty, so fill
/// it from an overlay hook.
class OverlayService : public Service {
public:
    struct Line {
        std::string text;
        bool boxed = false;  ///< Looks like a button.
    };

    void AddLine(std::string text, bool boxed = false);
    const std::vector<Line>& Lines() const { return lines; }

    void Draw(CanvasMesh& mesh) const;
    void OnPhase(Phase phase) override;

private:
    std::vector<Line> lines;
};

inline OverlayService& Overlay() {
    return World::Current().Get<OverlayService>();
}

}  // namespace Engine
