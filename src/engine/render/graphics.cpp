#include "engine/render/graphics.h"

#include "engine/base/lists.h"

namespace Engine {
namespace {

const Int2 kStandInScreen{1920, 1080};
/// A picture can have any size, so these are on offer even where the screen has no such mode.
const Int2 kCommonSizes[] = {{640, 360}, {960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}};

}  // namespace

std::vector<Int2> GraphicsService::Resolutions() const {
    std::vector<Int2> sizes = display ? display->ScreenModes() : std::vector<Int2>();
    const Int2 screen = ScreenSize();
    for (const Int2& size : kCommonSizes) {
        if (size.x <= screen.x && size.y <= screen.y) AddUnique(sizes, size);
    }
    std::ranges::sort(sizes, {}, [](Int2 size) { return std::pair(size.x, size.y); });
    return sizes;
}

void GraphicsService::SetFullScreen(bool value) {
    // Kept even without a display, when `IsFullScreen` answers from it.
    fullScreen = value;
    if (display) display->SetFullScreen(value);
}

Int2 GraphicsService::ScreenSize() const {
    return display ? display->ScreenSize() : kStandInScreen;
}

Int2 GraphicsService::PictureSize() const {
    const Vec2 window = WindowSize();
    const Vec2 limit = requested;
    // The root turns a ratio of areas into one of sides: a 1920 x 1080 window limited to 1280 x
    // 720 gives sqrt(921600 / 2073600) = 2/3. A larger limit never enlarges the picture.
    const float scale = requested == Int2(0) ? 1 : std::min(1.0f, std::sqrt(limit.x * limit.y / (window.x * window.y)));
    return glm::max(Int2(glm::round(window * scale)), 1);
}

void GraphicsService::OnPhase(Phase phase) {
    if (phase == Phase::Draw && display) display->ShowFrame();
}

}  // namespace Engine
