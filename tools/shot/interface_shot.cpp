/*
 * Builds a throwaway world with a camera and one canvas, puts an instance of each requested
 * template on it, runs some frames and captures the window.
 */
#include "shot/interface_shot.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/selectable.h"
#include "shot/staging.h"

namespace Shot {
namespace {

constexpr int kUsualFrames = 30;
constexpr Color kBackdrop{0.2f, 0.15f, 0.13f, 1};

bool IsInterface(Ref<SceneObject> source) {
    // Inactive children count too, so a hidden mesh is enough to rule a template out.
    return source && source->GetInChildren<Widget>(Inactive::Include) &&
           !source->GetInChildren<MeshRenderer>(Inactive::Include);
}

}  // namespace

std::optional<Image> ShootInterface(ContentStore& content, Window& window, const Request& request) {
    World world(content);
    const auto isInterface = [](const std::string& name) { return IsInterface(Resources().Template(name)); };
    // Checked before anything is created, so one unfit name refuses the whole request.
    if (!std::ranges::all_of(request.names, isInterface)) return std::nullopt;

    Graphics().SetDisplay(&window);
    const Ref<Camera> camera = SceneObject::Create("ShotCamera")->Add<Camera>();
    camera->background = kBackdrop;
    camera->fieldOfView = kGameFieldOfView;
    // Only the first view is used. Zoom divides the distance, so a zoom of 2 halves it.
    Aim(*camera, {}, request.views.empty() ? Vec2(kGamePitch, 0) : request.views.front(), kGameDistance / request.zoom);

    const Ref<SceneObject> screen = SceneObject::Create("ShotCanvas");
    screen->Add<Canvas>();
    for (const std::string& name : request.names) {
        Instantiate(Resources().Template(name), {.parent = screen})->SetActive(true);
    }
    // Selected before the frames run, so that they can show its selected look.
    if (const Ref<Selectable> first = screen->GetInChildren<Selectable>()) first->Select();
    RunUnseen(request.frames.value_or(kUsualFrames));
    return window.Capture();
}

}  // namespace Shot
