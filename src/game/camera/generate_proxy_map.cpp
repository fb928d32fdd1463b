#include "game/camera/generate_proxy_map.h"

#include <map>

#include "engine/render/linear_color.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/camera/fog_of_war_overlay.h"
#include "game/camera/level_select.h"
#include "game/camera/miniature_mesh.h"
#include "game/camera/proxy_map_level.h"
#include "game/core/level_set.h"
#include "game/core/loader.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr int kFramesBeforeBuilding = 3;
constexpr size_t kVertexLimit = 65'000;
/// What the players haven't seen yet is dimmed to this share of the light, enough to tell it apart but not to turn
/// it to mud.
constexpr float kDarkestFog = 0.5f;
constexpr float kGlowAlpha = 0.14f;
constexpr float kGlowDepth = 0.25f;
const Vec3 kLockPosition{0, -10, 0};
/// How far below a miniature its shadow lies, and how far it is pushed along the view's right, in cells.
constexpr float kShadowDrop = 9;
const Vec3 kShadowShift{4, 0, 0};
/// The least room on screen between one miniature and any other, in units at the miniatures' distance. It also takes
/// up the view's perspective, which draws a lower miniature up towards the middle of the picture.
constexpr float kMiniatureGap = 5.5f;
/// The width of the strips of the view in which miniatures are kept apart.
constexpr float kColumnWidth = 1;
/// The perspective draws a lower miniature in from the sides as well, so each strip of it is kept clear of this many
/// strips to either side above it.
constexpr int kColumnSpread = 8;

/// Where a miniature reaches in each strip of the view: its lowest and highest point, along the view's up.
using Outline = std::map<int, std::pair<float, float>>;

Outline OutlineOf(const SceneObject& miniature, Vec3 origin, Vec3 right, Vec3 up) {
    Outline outline;
    for (const Ref<MeshRenderer>& renderer : miniature.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (!renderer->GetMesh() || renderer->Object().name.starts_with("Glow")) continue;
        for (const Vec3& vertex : renderer->GetMesh()->Data().positions) {
            const Vec3 point = renderer->Object().ToWorld(vertex) - origin;
            const int column = FloorToInt(dot(point, right) / kColumnWidth);
            const float height = dot(point, up);
            const auto [reach, added] = outline.try_emplace(column, height, height);
            reach->second = {std::min(reach->second.first, height), std::max(reach->second.second, height)};
        }
    }
    return outline;
}

bool IsFossil(std::string_view name) {
    return name.starts_with("Basic_") || name.starts_with("Dig_") || name.starts_with("Mush_") ||
           name.starts_with("Lava_");
}

std::optional<Image> FogOf(const LevelData& record) {
    std::optional<Image> fog;
    for (const LevelObject& object : record.levelObjects) {
        const std::optional<SaveTransform> pose = object.GetSaveTransform();
        if (!pose || Loader::OutOfBounds(pose->position)) {
            Log::Info("{} is out of level bounds, skipping it.", object.assetName);
        } else if (object.assetName == DiscoverData::kAssetName && FogOfWarOverlay::Instance()) {
            if (const auto data = DiscoverData::Parse(object.detailedData))
                fog = FogOfWarOverlay::Instance()->GetLevelFog(*data);
        }
    }
    return fog;
}

}  // namespace

void ProxyMapCubes::Describe(Description<ProxyMapCubes>& self) {
    self.Field("wallCube", &ProxyMapCubes::wallCube);
    self.Field("groundCube", &ProxyMapCubes::groundCube);
    self.Field("softDirtCube", &ProxyMapCubes::softDirtCube);
    self.Field("hardDirtCube", &ProxyMapCubes::hardDirtCube);
    self.Field("rockyDirtCube", &ProxyMapCubes::rockyDirtCube);
    self.Field("pitCube", &ProxyMapCubes::pitCube);
    self.Field("platformCube", &ProxyMapCubes::platformCube);
    self.Field("bridgeCube", &ProxyMapCubes::bridgeCube);
}

Asset<Mesh> ProxyMapCubes::ChooseTileMesh(TileName kind) const {
    switch (kind) {
        case TileName::Wall: return wallCube;
        case TileName::Ground: return groundCube;
        case TileName::Soft: return softDirtCube;
        case TileName::Hard: return hardDirtCube;
        case TileName::Rock: return rockyDirtCube;
        case TileName::Custom1: return platformCube;
        case TileName::Bridge: return bridgeCube;
        case TileName::Pit:
        case TileName::Null: return pitCube;
        default: return nullptr;
    }
}

void GenerateProxyMap::Describe(Description<GenerateProxyMap>& self) {
    self.Field("levelSet", &GenerateProxyMap::levelSet);
    self.Field("cubeSet", &GenerateProxyMap::cubeSet);
    self.Field("perLevelOffset", &GenerateProxyMap::perLevelOffset);
    self.Field("perLevelRotation", &GenerateProxyMap::perLevelRotation);
    self.Field("panelEdge", &GenerateProxyMap::panelEdge);
    self.Field("submeshMaterials", &GenerateProxyMap::submeshMaterials);
    self.Field("levelSelect", &GenerateProxyMap::levelSelect);
    self.Field("buildOnStart", &GenerateProxyMap::buildOnStart);
    self.Field("layer", &GenerateProxyMap::layer);
    self.Field("elevatorPrefab", &GenerateProxyMap::elevatorPrefab);
    self.Field("labPrefab", &GenerateProxyMap::labPrefab);
    self.Field("lockedLevelPrefab", &GenerateProxyMap::lockedLevelPrefab);
    self.Field("doorMarkPrefab", &GenerateProxyMap::doorMarkPrefab);
    self.Field("shaftMarkPrefab", &GenerateProxyMap::shaftMarkPrefab);
    self.Field("shadowColor", &GenerateProxyMap::shadowColor);
    self.Field("glowResoluton", &GenerateProxyMap::glowResoluton);
    self.Field("glowPadding", &GenerateProxyMap::glowPadding);
    self.Field("glowStamp", &GenerateProxyMap::glowStamp);
    self.Field("paintTileDownRes", &GenerateProxyMap::paintTileDownRes);
}

Sequence GenerateProxyMap::Begin() {
    for (int frame = 0; frame < kFramesBeforeBuilding; ++frame) co_await FrameEnd();
    if (!levelSelect) levelSelect = FindFirst<LevelSelect>();
    Loader::Instance()->gameState = Loader::GameState::LevelSelect;
    if (buildOnStart) GetLevelMeshes();
    Loader::Instance()->SetLoadScreen(false);
}

void GenerateProxyMap::GetLevelMeshes() {
    const std::vector<std::string>& scenes = PlayerManager::Instance()->chosenLevels;
    const int progress = Clamp<int>(LiveSave().levelProgress, 0, scenes.size() - 1);
    levelParents.clear();
    std::vector<Ref<ProxyMapLevel>> levels;
    for (int index = 0; index <= progress + 1 && HasIndex(scenes, index); ++index) {
        levels.push_back(BuildMiniature(index, scenes[index]));
        levelParents.push_back(&levels.back()->Object());
    }
    StackMiniatures(levels);
    for (const Ref<ProxyMapLevel>& level : levels) {
        if (level->levelIndex > progress || (level->levelIndex == progress && LiveSave().showLevelUnlock))
            ShowLockOnLevel(level);
    }

    levelSelect->levelMeshes = levelParents;
    levelSelect->TakeLevelObjects(levels);
    levelSelect->elevator =
        Instantiate(elevatorPrefab, {Vec3(0, LevelSelect::kElevatorHeight, 0), FromEuler(0, 180, 0)});
    levelSelect->elevator->SetLayer(layer);
}

Ref<ProxyMapLevel> GenerateProxyMap::BuildMiniature(int index, const std::string& scene) {
    const Ref<SceneObject> miniature = SceneObject::Create(scene);
    miniature->SetLayer(layer);
    miniature->SetPose(Position(), FromEuler(0, perLevelRotation, 0));
    if (scene == "Lab") Instantiate(labPrefab, {.parent = miniature})->SetLayer(layer);

    const Image grid = Loader::Instance()->GetLevelGridTexture(scene);
    const std::optional<LevelData> record = Loader::Instance()->GetLevelData(scene, false);
    const Vec3 middle(grid.Width() / 2, 0, grid.Height() / 2);
    Vec3 offset = levelSet->GetOffsetForLevel(scene);
    if (offset == Vec3(0)) offset = Vec3(1, 0, 1) * (grid.Width() * 0.5f);
    miniature->Add<MeshRenderer>();
    if (record) BuildTiles(*miniature, grid, *record, offset);
    if (scene != "Lab") AddMarks(*miniature, offset);

    const auto glowMaterial = Asset<Material>::Make("Particles/Additive");
    glowMaterial->properties.SetColor(ProxyMapLevel::kTint, levelSet->GetColorForLevel(scene).WithAlpha(kGlowAlpha));
    const Ref<ProxyMapLevel> level = miniature->Add<ProxyMapLevel>();
    level->SetLevelSize(grid.Width(), grid.Height());
    const float glowScale = grid.Width() * (1 + 2 * glowPadding.x / glowResoluton.x);
    level->CreateGlowPlane(middle - offset - kUp * kGlowDepth, glowScale);
    const auto glow = Asset<Texture>::Make(GetLevelGlow(grid));
    level->Initialize(scene, index, glowMaterial, glow);
    AddShadow(*miniature, middle - offset, glowScale, glow);
    level->secretsUncovered = record && record->undiscoveredNotes == 0;
    level->backgroundColor = levelSet->GetBGColorForLevel(scene);
    return level;
}

// Each hangs at least `perLevelOffset` below the one before it, and further if the view would see it behind any of
// those above it: a wide level, or one that reaches far towards the view, pushes the next one down.
void GenerateProxyMap::StackMiniatures(const std::vector<Ref<ProxyMapLevel>>& levels) const {
    const SceneObject& view = levelSelect && levelSelect->mainCameraObj ? *levelSelect->mainCameraObj : Object();
    const Vec3 right = view.Right(), up = view.Up();
    // How far up the view a miniature goes as it is raised by one.
    const float rise = dot(kUp, up);
    std::map<int, float> above;  // The lowest point of all that hang higher, strip by strip.
    float height = 0;
    for (size_t index = 0; index < levels.size(); ++index) {
        SceneObject& miniature = levels[index]->Object();
        const Outline outline = OutlineOf(miniature, Position(), right, up);
        if (index > 0) height += perLevelOffset;
        for (const auto& [column, reach] : outline) {
            for (int near = column - kColumnSpread; near <= column + kColumnSpread && rise > 0; ++near) {
                const auto over = above.find(near);
                if (over != above.end())
                    height = std::min(height, (over->second - kMiniatureGap - reach.second) / rise);
            }
        }
        miniature.SetPosition(Position() + kUp * height);
        if (!outline.empty() && rise > 0) {
            float low = outline.begin()->second.first, high = outline.begin()->second.second;
            for (const auto& [column, reach] : outline) {
                low = std::min(low, reach.first);
                high = std::max(high, reach.second);
            }
            // In the middle of the view, unless that would take it behind the panel on the left.
            const float west = outline.begin()->first * kColumnWidth;
            const float across = std::min((west + (outline.rbegin()->first + 1) * kColumnWidth) / 2, west - panelEdge);
            levels[index]->framing = right * across + kUp * ((low + high) / 2 / rise);
        }
        for (const auto& [column, reach] : outline) {
            const float lowest = reach.first + height * rise;
            const auto [under, added] = above.try_emplace(column, lowest);
            under->second = std::min(under->second, lowest);
        }
    }
}

void GenerateProxyMap::AddMarks(SceneObject& miniature, Vec3 offset) const {
    if (shaftMarkPrefab) Instantiate(shaftMarkPrefab, {.parent = &miniature})->name = "MarkShaft";
    const LevelMapProperties* properties = levelSet->GetLevelProperties(miniature.name);
    if (!properties || !doorMarkPrefab) return;
    for (const Vec2& door : properties->doors) {
        const Ref<SceneObject> mark = Instantiate(doorMarkPrefab, {.parent = &miniature});
        mark->name = "MarkDoor";
        mark->SetLocalPosition(Vec3(door.x, 0, door.y) - offset);
    }
}

// The glow's own picture of the floor serves as the shadow's shape. It lies flat well below the miniature, so that the
// view sees it on the sheet, down and to the side of the miniature as the sun would throw it.
void GenerateProxyMap::AddShadow(SceneObject& miniature, Vec3 middle, float scale, Asset<Texture> shape) const {
    const Ref<SceneObject> shadow = SceneObject::Create("GlowShadow", &miniature);
    shadow->SetLayer(layer);
    const Vec3 across = Inverse(miniature.Rotation()) * kShadowShift;
    shadow->SetLocalPose(middle + across - kUp * kShadowDrop, FromEuler(90, 0, 0), Vec3(scale));
    const auto material = Asset<Material>::Make("MapShadow");
    material->properties.SetTexture("_MainTex", shape);
    material->properties.SetColor("_Color", shadowColor);
    const Ref<MeshRenderer> renderer = shadow->Add<MeshRenderer>();
    renderer->SetMesh(Resources().Find<Mesh>("Quad"));
    renderer->SetMaterial(material);
    renderer->castsShadows = false;
}

void GenerateProxyMap::BuildTiles(SceneObject& miniature, const Image& grid, const LevelData& record,
                                  Vec3 offset) const {
    MeshData tiles = CarveMiniature(grid, offset, levelSet->GetPaletteForLevel(miniature.name));
    // The planks take their wood from their material, tinted with the colour of their world.
    const Vec4 worldTint = ToLinear(levelSet->GetColorForLevel(miniature.name));
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            // Ground and dirt are in the carved shape already.
            const TileName kind = TileKindAt(grid, x, y);
            if (kind != TileName::Custom1 && kind != TileName::Bridge) continue;
            const Asset<Mesh> plank = cubeSet.ChooseTileMesh(kind);
            if (!plank) continue;
            const size_t first = tiles.positions.size();
            tiles.Append(plank->Data(), Compose(Vec3(x, 0, y) - offset, {}, Vec3(1)), static_cast<size_t>(kind));
            std::fill(tiles.colors.begin() + first, tiles.colors.end(), worldTint);
        }
    }

    // What the players haven't seen is dimmed. A level that records no exploring, such as the lab, is seen whole.
    if (const std::optional<Image> fog = FogOf(record)) {
        for (size_t i = 0; i < tiles.positions.size(); ++i) {
            const Vec3 vertex = tiles.positions[i];
            const Vec2 pixel = Vec2(vertex.x + offset.x, vertex.z + offset.z) / Vec2(grid.Size()) * Vec2(fog->Size());
            const Color light = fog->GetPixel(RoundToInt(pixel.x), RoundToInt(pixel.y));
            tiles.colors[i] *= Vec4(glm::max(Vec3(light.Channels()), kDarkestFog), 1);
        }
    }

    if (tiles.positions.size() >= kVertexLimit)
        Log::Error("The miniature of {} has {} corners, more than the map's {}.", miniature.name,
                   tiles.positions.size(), kVertexLimit);
    AddMesh(miniature, "levelMesh", std::move(tiles), {submeshMaterials.begin(), submeshMaterials.end()});
}

void GenerateProxyMap::AddMesh(SceneObject& object, const char* meshName, MeshData data,
                               std::vector<Asset<Material>> materials) const {
    if (data.positions.empty()) return;
    const auto mesh = Asset<Mesh>::Make(std::move(data));
    mesh->name = meshName;
    object.SetLayer(layer);
    const Ref<MeshRenderer> renderer = object.GetOrAdd<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->materials = std::move(materials);
}

Image GenerateProxyMap::GetLevelGlow(const Image& grid) const {
    Image glow(RoundToInt(glowResoluton.x), RoundToInt(glowResoluton.y), kBlack);
    const float inner = glowResoluton.x - 2 * glowPadding.x;
    for (int cell = 0; cell < grid.Width() * grid.Height(); cell += std::max(1, paintTileDownRes)) {
        const Int2 at(cell % grid.Width(), cell / grid.Width());
        if (const TileName kind = TileKindAt(grid, at.x, at.y); kind < TileName::Ground || kind > TileName::Rock)
            continue;
        const Vec2 pixel = Vec2(at) / static_cast<float>(grid.Height()) * inner + glowPadding;
        Stamp(glowStamp->GetImage(), {RoundToInt(pixel.x), RoundToInt(pixel.y)}, glow,
              [](Color below, Color above) { return below.r < above.r ? above : below; });
    }
    return glow;
}

void GenerateProxyMap::ToggleLevelChildren(int levelNumber, bool enable) {
    if (!HasIndex(levelParents, levelNumber)) return;
    for (const Ref<SceneObject>& child : levelParents[levelNumber]->Children()) {
        if (child->name.starts_with("Glow") || child->name.starts_with("Mark") || IsFossil(child->name))
            child->SetActive(enable);
    }
}

void GenerateProxyMap::ShowLockOnLevel(Ref<ProxyMapLevel> level) {
    ToggleLevelChildren(level->levelIndex, false);
    level->Get<MeshRenderer>()->SetEnabled(false);

    level->lockSreen = Instantiate(lockedLevelPrefab, {.parent = &level->Object()});
    level->lockSreen->name = "locked";
    level->lockSreen->SetLocalPosition(kLockPosition);
    level->lockSreen->SetActive(level->levelIndex - 1 <= LiveSave().levelProgress);
    level->lockGlow = level->lockSreen->Find("Glow")->Get<MeshRenderer>();
    level->useLockGlow = true;
    level->HideLockGlow();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::GenerateProxyMap>;
