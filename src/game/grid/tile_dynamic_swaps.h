#pragma once

#include "game/grid/tile_dynamic.h"

namespace Engine {
class Material;
}

namespace Tarnwick {

/// A tile that shows one mesh in place of its quarters where it stands alone or is closed in, and cracks as it is dug.
class TileDynamicSwaps : public TileDynamic {
public:
    Ref<MeshRenderer> swapMesh;
    Asset<TileSetSwap> tileSetSwap;
    /// The cracks need this and all five overlays. Its "_oMax" is the share of durability that has been lost.
    Asset<Material> damageMaskMaterial;
    Ref<MeshRenderer> damageMaskLeft, damageMaskRight, damageMaskUp, damageMaskDown, damageMaskTop;

    static void Describe(Description<TileDynamicSwaps>& self);

    void OnStart() override;
    void SetShadowCast(bool value) override;
    void RefreshMaterial() override;
    float GetPercentHealth() const;

private:
    void OnLoaded() override;
    void SetEdges() override;
    void ScaleEdgesSwap() const;
    void InitializeDamageMask();

    bool useDamageMask = false;
};

}  // namespace Tarnwick
