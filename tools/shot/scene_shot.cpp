/*
 * Loads one scene directly, lets it run unseen for some frames and pictures it. Scenes without a
 * "Game" root have the game launched first, so that its managers are there when they load. The
 * picture then comes from the scene's own camera, from a new one placed over it, or from a grid of
 * views straight down that are pasted into one map. The new cameras copy the look of the main
 * camera.
 */
#include "shot/scene_shot.h"

#include "bench/visit.h"
#include "engine/render/ambience.h"
#include "engine/scene/scenes.h"
#include "shot/staging.h"

namespace Shot {
namespace {

constexpr int kUsualFrames = 10;
constexpr int kMapSide = 1500;
/// A map is taken in pieces, so many to a side, since one picture has room for only a few lamps.
constexpr int kMapPieces = 5;

/// Takes the main camera's place and look.
Ref<Camera> MakeCamera() {
    // The main camera is looked up before the new one is made, so that it is the scene's own.
    const Ref<Camera> main = Camera::Main();
    const Ref<Camera> camera = SceneObject::Create("ShotCamera")->Add<Camera>();
    // A copy of the profile, so that FromAbove can change its effects without touching the
    // scene's. The higher priority below puts the new camera ahead of the old one.
    camera->profile = Asset<PostProfile>::Make(main && main->profile ? *main->profile : PostProfile());
    camera->priority = main ? main->priority + 1 : 0;
    camera->fieldOfView = kGameFieldOfView;
    return camera;
}

Image FromAbove(Window& window, const Request& request) {
    const Bounds bounds = BoundsOf(FindAll<MeshRenderer>());
    const Vec3 center = request.at ? Vec3(request.at->x, 0, request.at->y) : WithY(bounds.Center(), 0);
    // The longer side counts, so the square map covers both. A scene of 60 by 40 has pieces 12
    // units wide, or 6 at zoom 2.
    const float pieceWidth = std::max(bounds.Size().x, bounds.Size().z) / request.zoom / kMapPieces;
    // The map is square and uses the width of the size alone. The division rounds down: a width of
    // 1504 gives pieces of 300 pixels and a map of 1500.
    const int piecePixels = std::max(request.size.value_or(Int2(kMapSide)).x / kMapPieces, 1);
    for (const Ref<Ambience>& ambience : FindAll<Ambience>()) ambience->fogEnd = 0;

    const Ref<Camera> camera = MakeCamera();
    camera->orthographic = true;
    // This is half the height of the view, so one piece shows exactly pieceWidth and meets its
    // neighbours without gap or overlap.
    camera->orthographicSize = pieceWidth / 2;
    // Both effects depend on where a thing lies within its own picture, and would show the seams
    // between the pieces.
    camera->profile->vignette = 0;
    camera->profile->bloomIntensity = 0;

    Image map(piecePixels * kMapPieces, piecePixels * kMapPieces);
    for (int z = 0; z < kMapPieces; ++z) {
        for (int x = 0; x < kMapPieces; ++x) {
            // Steps run from -2 to 2, so the middle piece lies on the center.
            const Vec2 offset = (Vec2(x, z) - (kMapPieces - 1) / 2.0f) * pieceWidth;
            // Pitch 90 looks straight down, from 2 units above the highest point or above the
            // ground, whichever is higher.
            Aim(*camera, center + Vec3(offset.x, 0, offset.y), {90, 0}, std::max(bounds.max.y, 0.0f) + 2);
            map.Paste(window.Snapshot(*camera, Int2(piecePixels)), Int2(x, z) * piecePixels);
        }
    }
    return map;
}

}  // namespace

std::optional<Image> ShootScene(ContentStore& content, Window& window, const Request& request) {
    World world(content);
    const ScratchSaves saves;
    const std::string& name = request.names.front();
    // Only the title holds the game's managers. Every other scene is reached through them, and leans on them.
    if (!SceneHolds(content, name, "Game")) {
        Graphics().SetStandInSize(window.Size());
        if (!saves.Exist() || !Bench::Launch()) {
            Log::Error("The game's managers could not be brought up for {}.", name);
            return std::nullopt;
        }
    }
    Graphics().SetDisplay(&window);
    Scenes().Load(name);
    // Puts the window back as the display when it is done, so it has to be set before this.
    RunUnseen(std::max(request.frames.value_or(kUsualFrames), 1));
    Graphics().SetQuality(request.quality);
    if (request.above) return FromAbove(window, request);

    if (request.at || !request.views.empty() || !Camera::Main()) {
        const Vec3 middle = BoundsOf(FindAll<MeshRenderer>()).Center();
        const Vec2 at = request.at.value_or(Vec2(middle.x, middle.z));
        // A scene gets one picture, so views after the first are ignored.
        const Vec2 view = request.views.empty() ? Vec2(kGamePitch, 0) : request.views.front();
        // Aims at height 0. Zoom 2 halves the distance from 11.5 to 5.75.
        Aim(*MakeCamera(), {at.x, 0, at.y}, view, kGameDistance / request.zoom);
    }
    const Image picture = window.Capture();
    fmt::print("{} draw calls, {} triangles\n", window.DrawCalls(), window.Triangles());
    return picture;
}

}  // namespace Shot
