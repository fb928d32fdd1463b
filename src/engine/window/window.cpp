/*
 * Opens an SDL window with an OpenGL 3.3 core context and a renderer, then shows frames at a
 * steady pace. `Open` constructs the object and `Create` does all that can fail, handing back a
 * sentence if it does. The renderer exists only once `Create` has reached its end, so the drawing
 * and counting methods rely on a successful `Open`. After that, `ShowFrame` draws, swaps, waits
 * and takes the window's events, in that order.
 */
#include "engine/window/window.h"

#include <thread>

#include <SDL.h>
#include <malloc.h>

#include "engine/base/log.h"
#include "engine/render/gl/renderer.h"

namespace Engine {
namespace {

const Int2 kSmallestWindow{480, 270};
constexpr int kUsualRefreshRate = 60;
/// Some drivers promise vsync and don't wait. The limit behind it is loose enough never to hold up one that does.
constexpr double kLimitBehindVsync = 1.1;

/// A software rasteriser frees and takes megabytes every frame. Handing them back to the system each time costs more
/// in page faults than the drawing itself.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    // Free memory at the top of the heap goes back to the system only beyond 96 MB. Blocks below
    // 32 MB come from the heap rather than from mappings of their own, which would be unmapped at
    // each free.
    mallopt(M_TRIM_THRESHOLD, 96 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
}

/// With no display to be found, SDL falls back on a driver that shows nothing.
bool IsInvisibleByAccident() {
    // Needs a running video subsystem: before that the driver's name is null, from which no
    // string_view can be made. A driver chosen by hint or environment variable is no accident and
    // passes.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

struct Window::Parts {
    // Undoes `Create` backwards, from whatever step it reached. The renderer goes while its
    // context still exists, the context before its window, and the subsystem last.
    ~Parts() {
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool hasVideo = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<Gl::Renderer> renderer;
};

Window::Window(const Options& options) : options(options), parts(std::make_unique<Parts>()) {}

// Defined here because `Parts` must be a complete type where the unique_ptr deletes it.
Window::~Window() = default;

Window::Opened Window::Open(ContentStore& content, const Options& options) {
    std::unique_ptr<Window> window(new Window(options));
    std::string problem = window->Create(content);
    // Braces evaluate left to right, so `problem` is tested before it is moved from. After a
    // failure the half-made window is destroyed on return.
    return {problem.empty() ? std::move(window) : nullptr, std::move(problem)};
}

std::string Window::Create(ContentStore& content) {
    KeepFreedMemory();
    if (options.offscreen) {
        // The override priority wins even over an environment variable, which an ordinary hint
        // would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves interrupt and terminate signals to their usual effect instead of turning them
        // into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    parts->hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!parts->hasVideo || IsInvisibleByAccident()) return "There is no display to open a window on.";

    // These must precede the creation of the window and its context, which read them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    parts->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.size.x, options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (parts->window) parts->context = SDL_GL_CreateContext(parts->window);
    // A failed window leaves the context null too, so this one test covers both.
    if (!parts->context) return fmt::format("OpenGL 3.3 is needed, and this machine offers none ({}).", SDL_GetError());

    if (!options.offscreen) SDL_SetWindowMinimumSize(parts->window, kSmallestWindow.x, kSmallestWindow.y);
    // SDL can start with text input switched on, and would then send text events for ordinary key
    // presses.
    SDL_StopTextInput();
    // An accepted interval of 0 also counts here, but the flag is read only when frames are
    // limited.
    hasVsync = SDL_GL_SetSwapInterval(options.limitsFrames ? 1 : 0) == 0 && !options.offscreen;
    SetFullScreen(options.fullScreen);
    // Comes last, since the context must be current, which creating it has seen to.
    parts->renderer.emplace(content);
    return "";
}

Image Window::Capture() {
    return parts->renderer->CaptureFrame(Size());
}

Image Window::Snapshot(const Camera& camera, Int2 size) {
    return parts->renderer->Snapshot(camera, size);
}

int Window::DrawCalls() const {
    return parts->renderer->LastWork().drawCalls;
}

int Window::Triangles() const {
    return parts->renderer->LastWork().triangles;
}

int Window::ProgramsCompiled() const {
    return parts->renderer->LastWork().programsCompiled;
}

Int2 Window::Size() const {
    Int2 size;
    SDL_GL_GetDrawableSize(parts->window, &size.x, &size.y);
    // In pixels, which on a dense screen can outnumber the window's units. At least 1 each way, so
    // that no picture is empty and no aspect ratio divides by zero.
    return glm::max(size, 1);
}

int Window::ScreenIndex() const {
    // SDL answers with a negative number on failure; the first screen stands in.
    return std::max(SDL_GetWindowDisplayIndex(parts->window), 0);
}

Int2 Window::ScreenSize() const {
    SDL_DisplayMode mode;
    if (options.offscreen || SDL_GetDesktopDisplayMode(ScreenIndex(), &mode) != 0) return Size();
    return {mode.w, mode.h};
}

std::vector<Int2> Window::ScreenModes() const {
    std::vector<Int2> sizes{ScreenSize()};
    for (int index = 0; index < SDL_GetNumDisplayModes(ScreenIndex()); ++index) {
        SDL_DisplayMode mode;
        // SDL lists one size once per refresh rate and pixel format, hence the check for
        // duplicates. The desktop's size stays first.
        if (SDL_GetDisplayMode(ScreenIndex(), index, &mode) == 0) AddUnique(sizes, Int2(mode.w, mode.h));
    }
    return sizes;
}

std::string Window::DeviceName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool Window::IsFullScreen() const {
    // The desktop kind of full screen contains this bit as well, so the test covers both kinds.
    return SDL_GetWindowFlags(parts->window) & SDL_WINDOW_FULLSCREEN;
}

void Window::SetFullScreen(bool value) {
    if (options.staysWindowed || options.offscreen || value == IsFullScreen()) return;
    SDL_SetWindowFullscreen(parts->window, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::ShowFrame() {
    // A minimised window skips only the drawing. It still waits and takes events, or the loop
    // would spin and miss being closed.
    if (!(SDL_GetWindowFlags(parts->window) & SDL_WINDOW_MINIMIZED)) {
        parts->renderer->DrawFrame({0, Size()});
        // An offscreen swap doesn't wait, and frames would pile up undrawn.
        options.offscreen ? glFinish() : SDL_GL_SwapWindow(parts->window);
        if (!options.offscreen && !std::exchange(hasShownFrame, true)) Log::Info("{}", kFirstFrameLine);
    }
    if (options.limitsFrames) WaitForTurn();
    TakeEvents();
}

void Window::WaitForTurn() {
    SDL_DisplayMode mode;
    const bool knowsRate = SDL_GetDesktopDisplayMode(ScreenIndex(), &mode) == 0 && mode.refresh_rate > 0;
    // At 60 Hz the period is about 16.7 ms without vsync, and about 15.2 ms (66 Hz) behind it.
    const double rate = (knowsRate ? mode.refresh_rate : kUsualRefreshRate) * (hasVsync ? kLimitBehindVsync : 1);
    const auto period = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(1 / rate));
    std::this_thread::sleep_until(nextTurn);
    // Counting on from the planned time keeps small delays from adding up. After a long one the
    // next turn is half a period from now, so missed frames aren't made up in a burst. The first
    // turn lies at the clock's epoch, so the first call doesn't sleep.
    nextTurn = std::max(nextTurn + period, std::chrono::steady_clock::now() + period / 2);
}

// Keys, the pointer and gamepads stay in the queue for the input module.
void Window::TakeEvents() {
    SDL_PumpEvents();
    SDL_Event event;
    // Takes everything in this range off the queue, and whatever doesn't ask to close is dropped.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_SYSWMEVENT) > 0) {
        const bool closed = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE;
        if (closed || event.type == SDL_QUIT) wantsToClose = true;
    }
}

}  // namespace Engine
