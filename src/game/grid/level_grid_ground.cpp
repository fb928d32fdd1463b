#include <map>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"

namespace Tarnwick {
namespace {

constexpr float kTextureRepeats = 10;  ///< Across the whole grid.
constexpr float kGroundThickness = 2;
/// The ground is drawn in square patches of this many cells a side.
constexpr int kPatchCells = 16;

/// From `first` to just before `end`.
struct CellBlock {
    Int2 first;
    Int2 end;
};

/// Covers the marked cells with few blocks: each run of a row, grown northwards as long as it repeats.
std::vector<CellBlock> CoverWithBlocks(const std::vector<std::vector<bool>>& marked) {
    std::vector<CellBlock> blocks;
    for (int y = 0; y < std::ssize(marked); ++y) {
        for (int x = 0; x < std::ssize(marked[y]); ++x) {
            if (!marked[y][x]) continue;
            const int first = x;
            while (x < std::ssize(marked[y]) && marked[y][x]) ++x;
            const auto below = std::ranges::find_if(
                blocks, [&](const CellBlock& block) { return block.first.x == first && block.end == Int2(x, y); });
            if (below != blocks.end()) {
                ++below->end.y;
            } else {
                blocks.push_back({{first, y}, {x, y + 1}});
            }
        }
    }
    return blocks;
}

}  // namespace

Asset<Material> LevelGrid::GetPitMaterial() {
    if (!pitMaterial)
        pitMaterial = Asset<Material>::Make(pitLook ? *pitLook : *Resources().Find<Material>("DS_Pit_Material"));
    return pitMaterial;
}

void LevelGrid::SetGroundTexture(Asset<Texture> newTexture) {
    cachedGroundTexture = newTexture;
    GetPitMaterial()->properties.SetTexture("_DiffuseGround", std::move(newTexture));
}

void LevelGrid::MergeGroundMesh() {
    if (mergedGround) return;
    mergedGround = SceneObject::Create("Ground", levelGridContents);
    const Mat4 toGround = glm::inverse(mergedGround->Matrix());
    const Vec2 uvPerCell = kTextureRepeats / Vec2(columns, rows);

    // Square patches, so that those out of sight are left out of the picture; the row or more of ground that a
    // whole mesh would send is a good deal of vertex work for a software rasteriser.
    const auto patchOf = [](int x, int y) { return std::pair(y / kPatchCells, x / kPatchCells); };
    std::map<std::pair<int, int>, MeshData> patches;
    Asset<Material> material;
    std::vector<std::vector<bool>> floored(rows, std::vector<bool>(columns));
    for (const Ref<TileBasic>& tile : PlacedTiles()) {
        if (!tile->floorMesh || !TileInRange(tile->x, tile->y)) continue;
        if (!material) material = tile->floorMesh->GetMaterial();
        MeshData quad = MeshData::Quad();
        for (Vec2& uv : quad.uvs) uv = (Vec2(tile->x - 1, tile->y - 1) + uv) * uvPerCell;
        patches[patchOf(tile->x, tile->y)].Append(quad, toGround * tile->floorMesh->Object().Matrix());
        tile->floorMesh->Object().SetActive(false);
        floored[tile->y][tile->x] = true;
    }

    // One copy of the look serves all patches.
    Asset<Material> look = material;
    if (material && cachedGroundTexture) {
        look = Asset<Material>::Make(*material);
        look->properties.SetTexture("_MainTex", cachedGroundTexture);
    }
    for (auto& [place, ground] : patches) {
        ground.ShareEqualVertices();
        const Ref<SceneObject> patch = SceneObject::Create("Patch", mergedGround);
        const Ref<MeshRenderer> renderer = patch->Add<MeshRenderer>();
        renderer->SetMesh(Asset<Mesh>::Make(std::move(ground)));
        renderer->SetMaterial(look);
        renderer->castsShadows = false;
    }

    // Thick boxes rather than the mesh itself, which a fast or squeezed body could pass through.
    for (const CellBlock& block : CoverWithBlocks(floored)) {
        const Vec2 size = block.end - block.first;
        const Vec2 middle = Vec2(block.first + block.end - 1) / 2.0f;
        mergedGround->Add<BoxCollider>([&](BoxCollider& box) {
            box.SetSize({size.x, kGroundThickness, size.y});
            box.SetCenter({middle.x, -kGroundThickness / 2, middle.y});
            box.material = groundPhysicsMaterial;
        });
    }
}

void LevelGrid::DeleteMergedGroundMesh() {
    if (!mergedGround) return;
    mergedGround->SetActive(false);
    std::exchange(mergedGround, {})->Destroy();
}

}  // namespace Tarnwick
