#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/render/graphics.h"

namespace Engine {

/// The program's window, with its OpenGL context and its renderer.
///
///     const auto [window, problem] = Window::Open(content, {.title = "Tarnwick"});
///     Graphics().SetDisplay(window.get());
///     while (!window->WantsToClose()) world.RunFrame(seconds);
///
/// Each frame of the world then draws, shows the picture, waits for its turn and takes the window's events.
class Window final : public Display {
public:
    struct Options {
        std::string title;
        Int2 size{1280, 720};
        bool fullScreen = false;
        bool staysWindowed = false;  ///< Requests for the full screen are ignored.
        bool offscreen = false;      ///< Needs no display, and shows nothing.
        bool limitsFrames = true;    ///< To the screen's rate, by vsync or else by sleeping.
    };

    struct Opened {
        std::unique_ptr<Window> window;
        std::string problem;  ///< One sentence for the player, if there is no window.
    };

    static Opened Open(ContentStore& content, const Options& options);
    ~Window() override;

    /// The player has closed it, or the program was asked to end.
    bool WantsToClose() const { return wantsToClose; }
    /// Draws the current world anew, interface included, at the window's size.
    Image Capture();
    /// Written to the log when the first frame has been shown, which measures a launch.
    static constexpr std::string_view kFirstFrameLine = "The first frame is on the screen.";

    /// Of the last frame.
    int DrawCalls() const;
    int Triangles() const;
    int ProgramsCompiled() const;

    Int2 Size() const override;
    Int2 ScreenSize() const override;
    std::vector<Int2> ScreenModes() const override;
    std::string DeviceName() const override;
    bool IsFullScreen() const override;
    void SetFullScreen(bool value) override;
    void ShowFrame() override;
    Image Snapshot(const Camera& camera, Int2 size) override;

private:
    struct Parts;

    explicit Window(const Options& options);
    std::string Create(ContentStore& content);
    int ScreenIndex() const;
    void WaitForTurn();
    void TakeEvents();

    Options options;
    std::unique_ptr<Parts> parts;
    std::chrono::steady_clock::time_point nextTurn;
    bool hasVsync = false;
    bool wantsToClose = false;
    bool hasShownFrame = false;
};

}  // namespace Engine
