/*
 * Changes a figure's materials by comparing what its meshes were modelled with to the first saved
 * skin. ApplySkin checks the index, remembers it and hands each renderer below the object to
 * Dress, inactive ones included.
 */
#include "game/players/player_skins.h"

#include "engine/render/mesh_renderer.h"

namespace Tarnwick {
namespace {

// Dress goes through this list, so a surface that isn't in it is never changed.
constexpr Asset<Material> PlayerSkin::*kSurfaces[] = {&PlayerSkin::body, &PlayerSkin::clothing, &PlayerSkin::hair,
                                                      &PlayerSkin::pickAxe, &PlayerSkin::eye};

void Dress(MeshRenderer& renderer, const PlayerSkin& modelled, const PlayerSkin& skin) {
    if (!renderer.GetMesh()) return;
    const std::vector<Asset<Material>>& defaults = renderer.GetMesh()->DefaultMaterials();
    renderer.materials.resize(defaults.size());
    for (size_t submesh = 0; submesh < defaults.size(); ++submesh) {
        for (const auto surface : kSurfaces) {
            // The mesh's defaults are compared, not the current materials, so a figure can be
            // dressed again and again. With defaults {body, eye} and a skin that sets only a body,
            // slot 0 changes and slot 1 stays.
            if (skin.*surface && modelled.*surface && defaults[submesh] == modelled.*surface) {
                renderer.materials[submesh] = skin.*surface;
            }
        }
    }
}

}  // namespace

void PlayerSkin::Describe(Description<PlayerSkin>& self) {
    self.Field("body", &PlayerSkin::body);
    self.Field("clothing", &PlayerSkin::clothing);
    self.Field("hair", &PlayerSkin::hair);
    self.Field("pickAxe", &PlayerSkin::pickAxe);
    self.Field("eye", &PlayerSkin::eye);
}

void PlayerSkins::Describe(Description<PlayerSkins>& self) {
    self.Field("savedSkins", &PlayerSkins::savedSkins);
    self.Field("currentSkin", &PlayerSkins::currentSkin);
    self.Operation("ApplySkin", &PlayerSkins::ApplySkin);
    self.Operation("ApplySkinEditor", &PlayerSkins::ApplySkinEditor);
}

void PlayerSkins::ApplySkin(int skinIndex) {
    // An index that passes also proves that front() exists.
    if (!HasIndex(savedSkins, skinIndex)) return;
    currentSkin = skinIndex;
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        Dress(*renderer, savedSkins.front(), savedSkins[skinIndex]);
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PlayerSkins>;
