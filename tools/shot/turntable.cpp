/*
 * Stands each named thing on a checkered floor, looks at it from one or more sides and pastes the
 * pictures into one sheet. ShootTurntable chooses the views and the grid, and Shoot builds a new
 * world for each name, so nothing carries over from one subject to the next. In that world the
 * subject is made, spread out if asked, run for its frames and measured, in this order, before the
 * floor, the lights and the camera are added. The measured box then decides the floor's size and
 * the camera's distance.
 */
#include "shot/turntable.h"

#include "engine/render/ambience.h"
#include "engine/render/light.h"
#include "shot/staging.h"

namespace Shot {
namespace {

constexpr std::string_view kModelPrefix = "model:";
constexpr float kFieldOfView = 28;
constexpr float kMargin = 1.12f;
constexpr int kSheetWidth = 1600;
constexpr int kLargestCell = 560;
/// With more names than this, each is shown from one side only.
constexpr size_t kMostRows = 5;

// Pitch and yaw; their order is the order of the pictures on the sheet.
const std::vector<Vec2> kAllSides{{kGamePitch, 0}, {kGamePitch, 160}, {15, 205}, {12, 90}};
const std::vector<Vec2> kOneSide{{40, 155}};

// Tries a template, then a model file, then a mesh, and gives an empty reference if none has the
// name. The prefix skips the templates, so "model:Name" reaches a model that a template of the
// same name would hide.
Ref<SceneObject> MakeSubject(ContentStore& content, std::string name) {
    const bool wantsModel = name.starts_with(kModelPrefix);
    if (wantsModel) name.erase(0, kModelPrefix.size());
    if (const auto found = wantsModel ? nullptr : Resources().Template(name)) {
        // Moves the template to the middle but keeps its own height, for things that are meant to
        // hang or float.
        return Instantiate(found, {.position = WithY(Vec3(0), found->LocalPosition().y)});
    }
    if (content.Has(fmt::format("models/{}.glb", name))) {
        // A model is shown through a small template written for it, which has to be stored before
        // it is looked up.
        content.Put("templates/ShotSubject.json", fmt::format("model: \"{}\"", name));
        return Instantiate(Resources().Template("ShotSubject"));
    }
    const Asset<Mesh> mesh = Resources().Find<Mesh>(name);
    if (!mesh) return {};
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->Add<MeshRenderer>()->SetMesh(mesh);
    return object;
}

void SetApart(const SceneObject& subject) {
    // Measured before anything moves. No child is larger than the whole, so a step of the whole's
    // longer side and 12% more leaves room for each.
    const Vec3 size = BoundsOf(subject.GetAllInChildren<MeshRenderer>()).Size();
    const float step = std::max(size.x, size.z) * kMargin;
    // Seven children give 3 columns, and child 4 goes to column 1 of the second row, at (1, 0, -1)
    // steps. Without children this is 0, but the loop that divides by it doesn't run.
    const int columns = CeilToInt(std::sqrt(static_cast<float>(subject.ChildCount())));
    for (int i = 0; i < subject.ChildCount(); ++i) {
        subject.Child(i)->SetLocalPosition(Vec3(i % columns, 0, -(i / columns)) * step);
    }
}

/// Squares of one unit, laid like a level's cells.
void LayFloor(const Bounds& subject) {
    MeshData floor;
    MeshData square = MeshData::Quad();
    // Rounded so that the squares stay on whole units wherever the subject's middle lies.
    const Vec3 center = glm::round(subject.Center());
    // A box with a diagonal of 3.2 reaches 4 + 2 = 6 squares each way, 13 to a side. The limit of
    // 60 keeps a huge subject from making a floor of more than 121 by 121.
    const int reach = std::min(CeilToInt(Length(subject.Size())) + 2, 60);
    for (int z = -reach; z <= reach; ++z) {
        for (int x = -reach; x <= reach; ++x) {
            // For negative sums the remainder is -1, which still counts as true, so the pattern
            // goes on unbroken across the middle.
            square.colors.assign(4, (x + z) % 2 ? Vec4(0.15f, 0.115f, 0.09f, 1) : Vec4(0.18f, 0.14f, 0.11f, 1));
            // The floor lies at height 0, or lower if the subject reaches below that. The small
            // gap keeps it from flickering against a flat underside.
            const Vec3 place(center.x + x, std::min(subject.min.y, 0.0f) - 0.002f, center.z + z);
            floor.Append(square, Compose(place, FromEuler(90, 0, 0), Vec3(1)));
        }
    }
    const Ref<MeshRenderer> renderer = SceneObject::Create("Floor")->Add<MeshRenderer>();
    renderer->SetMesh(Asset<Mesh>::Make(std::move(floor)));
    renderer->castsShadows = false;
}

/// A warm sun from the left and a cool fill from the right; turn it with the camera.
Ref<SceneObject> MakeLightRig() {
    const Ref<SceneObject> rig = SceneObject::Create("Lights");
    rig->Add<Ambience>()->background = {0.24f, 0.2f, 0.18f};
    const auto addLight = [&](Vec3 angles, Color color, float intensity) {
        // The lights are children of the rig, so turning the rig turns both and keeps the angle
        // between them.
        const Ref<Light> light = SceneObject::Create("Light", rig)->Add<Light>();
        light->Object().SetLocalEuler(angles);
        light->type = Light::Type::Directional;
        light->color = color;
        light->intensity = intensity;
    };
    addLight({52, 42, 0}, {1, 0.94f, 0.84f}, 0.95f);
    addLight({15, -110, 0}, {0.7f, 0.8f, 1}, 0.25f);
    return rig;
}

/// The least distance from which the whole box is in a picture of this shape.
float FittingDistance(const Bounds& bounds, Vec2 view, float aspect) {
    const Quat toView = Inverse(FromEuler(view.x, view.y, 0));
    const float slope = std::tan(Radians(kFieldOfView / 2));
    // A least distance, so that a tiny subject still leaves the camera and its near plane a
    // distance above 0.
    float distance = 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the corner: 5 is (1, 0, 1), which becomes (0.5,
        // -0.5, 0.5) times the size. Corners are measured from the box's center, since that is
        // where the camera aims.
        const Vec3 at = toView * ((Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f) * bounds.Size());
        // At distance d a corner lies d + at.z deep, where the picture reaches slope times that
        // depth up and aspect times as far sideways. Solved for d, the neediest corner decides. A
        // unit cube seen straight on in a square picture has 0.5 / 0.249 + 0.5, about 2.5, from
        // its near corners.
        distance = std::max(distance, std::max(std::abs(at.x) / aspect, std::abs(at.y)) / slope - at.z);
    }
    return distance;
}

void Report(const std::string& name, const std::vector<Ref<MeshRenderer>>& renderers, const Bounds& bounds) {
    size_t corners = 0;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // Skips the same renderers as BoundsOf, so that the count and the size printed describe
        // the same things.
        if (!renderer->IsEnabled() || !renderer->GetMesh()) continue;
        for (const MeshData::Triangles& triangles : renderer->GetMesh()->Data().submeshes) corners += triangles.size();
    }
    const Vec3 size = bounds.Size();
    fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f}\n", name, corners / 3, size.x, size.y, size.z);
}

/// Empty if there is no such thing.
std::vector<Image> Shoot(ContentStore& content, Window& window, const Request& request, const std::string& name,
                         const std::vector<Vec2>& views, Int2 size) {
    World world(content);
    Graphics().SetDisplay(&window);
    Graphics().SetQuality(request.quality);
    const Ref<SceneObject> subject = MakeSubject(content, name);
    if (!subject) {
        Log::Error("There is no scene, template, model or mesh \"{}\".", name);
        // ShootTurntable takes the empty list as an unknown name and gives up the whole sheet.
        return {};
    }
    // Comes before the frames and the measuring, for a subject that is made switched off.
    subject->SetActive(true);
    if (request.apart) SetApart(*subject);
    RunUnseen(request.frames.value_or(0));

    // Gathered before the floor exists, which would otherwise count in the bounds and the
    // triangles.
    const auto renderers = FindAll<MeshRenderer>();
    const Bounds bounds = BoundsOf(renderers);
    Report(name, renderers, bounds);
    LayFloor(bounds);
    const Ref<SceneObject> lights = MakeLightRig();
    const Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->fieldOfView = kFieldOfView;
    camera->profile = Asset<PostProfile>::Make();
    camera->profile->antialiasingPreset = PostProfile::kBestAntialiasing;

    std::vector<Image> pictures;
    for (const Vec2& view : views) {
        const float distance = FittingDistance(bounds, view, static_cast<float>(size.x) / size.y);
        // Grows with the subject, so that small things aren't cut off and large ones keep their
        // depth precision.
        camera->nearPlane = distance / 50;
        Aim(*camera, bounds.Center(), view, distance / request.zoom);
        // Follows the yaw but not the pitch, so the sun stays on the same side of every picture
        // and at the same height above the floor.
        lights->SetEuler({0, view.y, 0});
        pictures.push_back(window.Snapshot(*camera, size));
    }
    return pictures;
}

}  // namespace

std::optional<Image> ShootTurntable(ContentStore& content, Window& window, const Request& request) {
    const size_t names = request.names.size();
    // Views from the command line win. Otherwise up to five names get four sides each, and more
    // names get one.
    const std::vector<Vec2>& views = !request.views.empty() ? request.views : names > kMostRows ? kOneSide : kAllSides;
    const int count = static_cast<int>(names * views.size());
    const bool rowForEach = names > 1 && views.size() > 1;
    // Three names with four views fill 4 columns and 3 rows, one name to a row. One name with four
    // views makes a 2 by 2 sheet, and seven names with one view make 3 columns.
    const int columns = rowForEach ? static_cast<int>(views.size()) : CeilToInt(std::sqrt(static_cast<float>(count)));
    const int rows = (count + columns - 1) / columns;
    // Without a size, 4 columns get cells of 1600 / 4 = 400 pixels, 2 columns are held to 560, and
    // a lone picture gets 900.
    const Int2 cell = request.size.value_or(Int2(std::min(kSheetWidth / columns, count == 1 ? 900 : kLargestCell)));

    Image sheet(columns * cell.x, rows * cell.y, kBlack);
    int index = 0;
    for (const std::string& name : request.names) {
        const std::vector<Image> pictures = Shoot(content, window, request, name, views, cell);
        if (pictures.empty()) return std::nullopt;
        for (const Image& picture : pictures) {
            // The image's y counts up from the bottom, so the row is turned round to put the first
            // name at the top. On a 2 by 2 sheet, index 0 goes to (0, 1) and index 3 to (1, 0).
            sheet.Paste(picture, Int2(index % columns, rows - 1 - index / columns) * cell);
            ++index;
        }
    }
    return sheet;
}

}  // namespace Shot
