/*
 * Answers the grid's tile events with a sound and a puff of dust. OnStart subscribes to both
 * events, and each handler gives Show the sound and the three effects for its case, along with the
 * place.
 */
#include "game/grid/dirt_break.h"

#include "engine/audio/sound.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"

namespace Tarnwick {

void DirtBreak::Describe(Description<DirtBreak>& self) {
    self.Field("softBreakPrefab", &DirtBreak::softBreakPrefab);
    self.Field("hardBreakPrefab", &DirtBreak::hardBreakPrefab);
    self.Field("rockBreakPrefab", &DirtBreak::rockBreakPrefab);
    self.Field("softDamagePrefab", &DirtBreak::softDamagePrefab);
    self.Field("hardDamagePrefab", &DirtBreak::hardDamagePrefab);
    self.Field("rockDamagePrefab", &DirtBreak::rockDamagePrefab);
    self.Field("audioHit", &DirtBreak::audioHit);
    self.Field("audioBreak", &DirtBreak::audioBreak);
    self.Field("breakDelay", &DirtBreak::breakDelay);
}

void DirtBreak::OnStart() {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    if (!grid) return;
    grid->OnTileDamaged.Subscribe(this, [this, grid](int x, int y, TileName kind) {
        // This event brings only grid coordinates, so the grid turns them into a place; a
        // destroyed tile brings its own.
        Show(audioHit, {softDamagePrefab, hardDamagePrefab, rockDamagePrefab}, kind,
             grid->GridCoordToWorldPosition(Vec2(x, y)));
    });
    grid->OnTileDestroyed.Subscribe(this, [this](Ref<TileBasic> tile) {
        Show(audioBreak, {softBreakPrefab, hardBreakPrefab, rockBreakPrefab}, tile->Kind(), tile->Position());
    });
}

void DirtBreak::Show(const SoundPath& audio, const Effects& effects, TileName kind, Vec3 position) const {
    SoundInstance sound = Sound().Create(audio);
    sound.SetPosition(position);
    sound.Start();

    // Counts from Soft, so Hard and Rock must follow it directly in TileName to give 1 and 2.
    // Another kind falls outside the array and gets the sound without a TileType or dust.
    const int dirt = static_cast<int>(kind) - static_cast<int>(TileName::Soft);
    if (!HasIndex(effects, dirt)) return;
    sound.SetParameter("TileType", static_cast<float>(dirt));
    if (effects[dirt]) Instantiate(effects[dirt], {position, Quat()})->Destroy(breakDelay);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::DirtBreak>;
