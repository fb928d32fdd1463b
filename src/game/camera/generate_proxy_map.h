#pragma once

#include "engine/image/image.h"
#include "game/core/level_data.h"

namespace Engine {
class Material;
class Mesh;
class Texture;
struct MeshData;
}  // namespace Engine

namespace Tarnwick {

class LevelSelect;
class LevelSet;
class ProxyMapLevel;

/// The block that stands for each kind of tile. The map carves ground and dirt as one shape and sets only the planks
/// of platforms and bridges; walls, pits and empty cells are never drawn.
struct ProxyMapCubes {
    Asset<Mesh> wallCube;
    Asset<Mesh> groundCube;
    Asset<Mesh> softDirtCube;
    Asset<Mesh> hardDirtCube;
    Asset<Mesh> rockyDirtCube;
    Asset<Mesh> pitCube;
    Asset<Mesh> platformCube;
    Asset<Mesh> bridgeCube;

    static void Describe(Description<ProxyMapCubes>& self);

    Asset<Mesh> ChooseTileMesh(TileName kind) const;
};

/// Builds the map: a miniature of each unlocked level and of the next, as the players left it, one below the other.
class GenerateProxyMap : public Component {
public:
    Asset<LevelSet> levelSet;
    ProxyMapCubes cubeSet;
    float perLevelOffset = 5;  ///< The least height from one miniature to the next; more where the view needs it.
    float perLevelRotation = 45;
    float panelEdge = -15;  ///< Where the panel on the map's left begins, across the view from the chosen level.
    std::array<Asset<Material>, 8> submeshMaterials;  ///< By tile kind.
    Ref<LevelSelect> levelSelect;
    bool buildOnStart = true;
    Layer layer = "Tile";
    Ref<SceneObject> elevatorPrefab;
    Ref<SceneObject> labPrefab;
    Ref<SceneObject> lockedLevelPrefab;
    Ref<SceneObject> doorMarkPrefab;               ///< Stands on each door of a miniature.
    Ref<SceneObject> shaftMarkPrefab;              ///< Rings the elevator's shaft on a miniature.
    Color shadowColor{0.04f, 0.02f, 0.01f, 0.7f};  ///< Of the shadow that each miniature throws on the sheet.
    Vec2 glowResoluton{128, 128};
    Vec2 glowPadding{32, 32};  ///< Pixels.
    Asset<Texture> glowStamp;
    int paintTileDownRes = 5;  ///< One cell in this many is stamped into the glow.

    static void Describe(Description<GenerateProxyMap>& self);

    void GetLevelMeshes();
    /// What a padlock hides, apart from the miniature's own mesh.
    void ToggleLevelChildren(int levelNumber, bool enable);
    void ShowLockOnLevel(Ref<ProxyMapLevel> level);

private:
    void OnStart() override { Run(Begin()); }

    Sequence Begin();
    Ref<ProxyMapLevel> BuildMiniature(int index, const std::string& scene);
    void StackMiniatures(const std::vector<Ref<ProxyMapLevel>>& levels) const;
    void AddMarks(SceneObject& miniature, Vec3 offset) const;
    void AddShadow(SceneObject& miniature, Vec3 middle, float scale, Asset<Texture> shape) const;
    void BuildTiles(SceneObject& miniature, const Image& grid, const LevelData& record, Vec3 offset) const;
    void AddMesh(SceneObject& object, const char* meshName, MeshData data,
                 std::vector<Asset<Material>> materials) const;
    Image GetLevelGlow(const Image& grid) const;

    std::vector<Ref<SceneObject>> levelParents;
};

}  // namespace Tarnwick
