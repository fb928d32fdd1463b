/*
 * Lets damage wear down a platform over a pit and has the grid put a pit tile in its place once no
 * health is left; crushing does so at once.
 */
#include "game/grid/tile_pit_platform.h"

#include "game/grid/level_grid.h"

namespace Tarnwick {

void TilePitPlatform::Describe(Description<TilePitPlatform>& self) {
    self.Base<TileDynamic>();
    self.Field("platformHealth", &TilePitPlatform::platformHealth);
}

void TilePitPlatform::OnStart() {
    TileDynamic::OnStart();
    // Follows the base start, which fills an empty mesh list that this then walks.
    WearPitLook();
}

bool TilePitPlatform::OnDamage(float damageAmount, Ref<SceneObject> /*damager*/) {
    platformHealth -= damageAmount;
    if (platformHealth <= 0) OnBreak();
    return true;
}

void TilePitPlatform::OnBreak() {
    LevelGrid::Instance()->PlaceTileAt(TileName::Pit, Position().x, Position().z);
}

bool TilePitPlatform::OnCrush() {
    OnBreak();
    return true;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TilePitPlatform>;
