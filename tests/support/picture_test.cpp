#include "support/picture_test.h"

#include <dlfcn.h>
#include <link.h>

#include "engine/render/camera.h"

namespace Engine {
namespace {

/// Mesa's driver keeps a few allocations in globals, which LeakSanitizer takes for lost once the driver is unloaded.
/// Keeping it loaded excuses those and nothing else.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& path : libraries) {
        if (path.ends_with("_dri.so")) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

void PictureTest::SetUp() {
    Window::Opened opened = Window::Open(Content(), {.size = size, .offscreen = true, .limitsFrames = false});
    ASSERT_TRUE(opened.window) << opened.problem;
    KeepDriverLoaded();
    window = std::move(opened.window);
    Graphics().SetDisplay(window.get());
}

Vec3 PictureTest::ColorAt(const Image& picture, Vec2 viewport) {
    const Int2 pixel = viewport * Vec2(picture.Size());
    return picture.GetPixel(pixel.x, pixel.y).Channels();
}

Vec3 PictureTest::ColorSeenAt(Vec3 point) {
    return ColorAt(window->Capture(), Camera::Main()->WorldToViewport(point));
}

}  // namespace Engine
