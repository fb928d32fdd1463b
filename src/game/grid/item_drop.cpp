/*
 * Decides what a dug tile leaves behind and puts it there. OnTileDestroyed asks GetRandomDrop,
 * which rolls between a needed fossil and the level's weighted table, and hands the choice to
 * Spawn. A big fossil must also fit into the dirt around the cell: FitBigFossil stores its turn
 * and direction in bigFossilSpawnRotated and lastBigFossilFit, and OnTileDestroyed reads them back
 * to place it, so no other fossil may be fitted in between. allowBig is shared too, set for each
 * tile and cleared after a failed fit.
 */
#include "game/grid/item_drop.h"

#include "engine/audio/sound.h"
#include "engine/base/text.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/core/loader.h"
#include "game/fossils/big_fossil.h"
#include "game/fossils/fossil_initializer.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/schematic_door.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "game/players/player_manager.h"
#include "game/progression/guess_desired_fossil.h"

namespace Tarnwick {
namespace {

using Fit = ItemDrop::BigFossilFit;

constexpr int kMostRolls = 100;
const std::vector<float> kYaws{0, 90, -90, 180};
/// When a dug tile gives up a piece.
constexpr const char* kSoundPieceFound = "event:/SFX/Fossil_Appear";

/// The signs of the steps from the broken cell to the other cells.
Int2 WayOf(Fit fit) {
    // NoFit would come out as -1, -1, so it has to be ruled out beforehand.
    return {fit == Fit::UpRight || fit == Fit::DownRight ? 1 : -1, fit == Fit::UpLeft || fit == Fit::UpRight ? 1 : -1};
}

bool SixInTen() {
    return Random().Between(0, 9) < 6;
}

}  // namespace

void ItemDrop::Describe(Description<ItemDrop>& self) {
    self.Base<SaveWithLevel>();
    self.Field("itemDropSet", &ItemDrop::itemDropSet);
    self.Field("blacklistTiles", &ItemDrop::blacklistTiles);
    self.Field("preventDropLayers", &ItemDrop::preventDropLayers);
    self.Field("postSchematicDesirePercentage", &ItemDrop::postSchematicDesirePercentage);
}

void ItemDrop::OnStart() {
    if (const auto grid = LevelGrid::Instance()) {
        Listen(grid->OnTileDestroyed, &ItemDrop::OnTileDestroyed);
    } else {
        Log::Info("Can't find level Grid");
    }
    if (itemDropSet) ReadTable();
    levelSchematics = FindAll<SchematicDoor>();
}

void ItemDrop::ReadTable() {
    const auto found = std::ranges::find(itemDropSet->itemDrops, Scenes().Active()->Name(), &ItemDropLevel::levelName);
    if (found == itemDropSet->itemDrops.end()) return;
    // A copy, so scaling it leaves the shared itemDropSet as it was.
    level = *found;
    // Levels are tuned with the factor applied here, and again once their doors are open.
    level.desireDropChance *= postSchematicDesirePercentage;
}

// With a chance of 20 and a factor of 0.5, ReadTable leaves 10, and this gives 10 while a door is
// shut and 5 once all are open. A level without doors counts as all open, as does a door that is
// gone.
float ItemDrop::CheckDesireRate() const {
    const bool allOpen = std::ranges::all_of(levelSchematics, [](auto door) { return !door || door->opened; });
    return level.desireDropChance * (allOpen ? postSchematicDesirePercentage : 1);
}

void ItemDrop::OnTileDestroyed(Ref<TileBasic> tile) {
    allowBig = true;
    // A blacklisted cell is struck off as it is met, so each entry holds back one drop.
    if (EraseFirst(blacklistTiles, Vec2(tile->x, tile->y)) || !IsPositionValidForSpawn(tile->Position())) return;
    const Ref<SceneObject> drop = GetRandomDrop(*tile);
    if (!drop) return;

    const Ref<BigFossil> big = drop->Get<BigFossil>();
    if (!big) return Spawn(drop, tile->Position(), Random().Pick(kYaws));
    const Int2 size = FittedSize(*big);
    const Vec3 centre = GetBigFossilSpawnPos(tile->x, tile->y, size.x, size.y, lastBigFossilFit);
    // A blocked place means no drop at all; nothing else is rolled.
    if (!IsBigSpawnPosClear(centre, size.x, size.y)) return;
    // The half turn covers the same cells, but the 90 degrees must go with the swapped sides from
    // FittedSize.
    Spawn(drop, centre, (SixInTen() ? 180.0f : 0.0f) + (bigFossilSpawnRotated ? 90.0f : 0.0f));
}

void ItemDrop::Spawn(Ref<SceneObject> drop, Vec3 position, float yaw) {
    const Ref<SceneObject> made = Instantiate(drop, {position, FromEuler(0, yaw, 0)});
    made->name = drop->name;
    const Ref<FossilPiece> piece = made->Get<FossilPiece>();
    if (!piece) return;

    Sound().PlayOneShot(kSoundPieceFound, position);
    if (const auto loader = Loader::Instance()) piece->SetWorldType(loader->currentWorldType);
    if (const auto big = made->Get<BigFossil>()) {
        if (const auto body = made->Get<Rigidbody>()) body->isKinematic = true;
        big->InitialTileCheck();
    }
    if (const auto initializer = made->Get<FossilInitializer>()) {
        // Listeners get the piece before InitilizeFossilPiece has run on it.
        OnFossilDropped.Raise(piece);
        initializer->InitilizeFossilPiece(true);
    }
}

Ref<SceneObject> ItemDrop::GetRandomDrop(const TileBasic& tile) {
    // A null choice costs one roll. The cap ends a search that could otherwise go on for ever, as
    // when the desire rate always wins and no fossil is needed.
    for (int roll = 0; roll < kMostRolls; ++roll) {
        // A rate of 99 or more always wins and one below 1 never does.
        const bool desired = CheckDesireRate() >= static_cast<float>(Random().Between(1, 99));
        const std::vector<WeightedDrop> candidates = Candidates(tile.Kind());
        if (!desired && candidates.empty()) return {};
        const Ref<SceneObject> drop = desired ? NeededFossil() : PickByWeight(candidates);
        if (!drop) continue;

        const Ref<BigFossil> big = drop->Get<BigFossil>();
        if (!big) {
            if (const auto players = PlayerManager::Instance(); players && HasText(drop->name, "Gem"))
                players->GotGem();
            return drop;
        }
        if (FitBigFossil(*big, tile)) return drop;
        // Leaves big fossils out for the rest of this tile. A desired one gives way to a smaller
        // needed piece, or to nothing; a table draw rolls again.
        allowBig = false;
        if (desired) return NeededFossil();
    }
    return {};
}

std::vector<ItemDrop::WeightedDrop> ItemDrop::Candidates(TileName kind) const {
    std::vector<WeightedDrop> candidates;
    if (kind != TileName::Soft && kind != TileName::Hard && kind != TileName::Rock) return candidates;
    for (const ItemDropInfo& item : level.items) {
        if (!allowBig && item.itemPrefab && item.itemPrefab->Get<BigFossil>()) continue;
        for (const ItemDropRate& rate : item.dropRates) {
            // Only positive weights get in, so a list that isn't empty has a total of at least 1
            // for PickByWeight.
            if (rate.tileType == kind && rate.dropRate > 0) candidates.push_back({item.itemPrefab, rate.dropRate});
        }
    }
    return candidates;
}

Ref<SceneObject> ItemDrop::PickByWeight(const std::vector<WeightedDrop>& candidates) {
    int total = 0;
    for (const WeightedDrop& each : candidates) total = SaturatingAdd(total, each.weight);
    // Weights 5, 3 and 2 give a draw from 0 to 9: a 6 becomes 1 after the first and -2 after the
    // second, which is picked. The list must not be empty; GetRandomDrop sees to that.
    int draw = Random().Between(0, total - 1);
    for (const WeightedDrop& each : candidates) {
        draw -= each.weight;
        if (draw < 0) return each.prefab;
    }
    return {};
}

Ref<SceneObject> ItemDrop::NeededFossil() {
    const Ref<FossilPiece> piece = Object().GetOrAdd<GuessDesiredFossil>()->GetNeededFossil(allowBig);
    return piece ? &piece->Object() : nullptr;
}

bool ItemDrop::FitBigFossil(const BigFossil& fossil, const TileBasic& tile) {
    bigFossilSpawnRotated = !SixInTen();
    const Int2 size = FittedSize(fossil);
    lastBigFossilFit = GetFit(tile.x, tile.y, size.x, size.y);
    return lastBigFossilFit != Fit::NoFit;
}

Int2 ItemDrop::FittedSize(const BigFossil& fossil) const {
    return bigFossilSpawnRotated ? Int2(fossil.sizeY, fossil.sizeX) : Int2(fossil.sizeX, fossil.sizeY);
}

Fit ItemDrop::GetFit(int x, int y, int width, int height) {
    const auto isAllDirt = [&](Int2 way) {
        for (int across = 0; across < width; ++across) {
            for (int along = 0; along < height; ++along) {
                // The broken cell is tested with the rest, so IsDirt must still hold for it or no
                // way fits.
                if (!LevelGrid::Instance()->IsDirt(x + across * way.x, y + along * way.y)) return false;
            }
        }
        return true;
    };
    std::vector<Fit> fits{Fit::UpRight, Fit::DownRight, Fit::DownLeft, Fit::UpLeft};
    std::erase_if(fits, [&](Fit fit) { return !isAllDirt(WayOf(fit)); });
    return fits.empty() ? Fit::NoFit : Random().Pick(fits);
}

Vec3 ItemDrop::GetBigFossilSpawnPos(int x, int y, int width, int height, BigFossilFit fit) {
    if (fit == Fit::NoFit) {
        Log::Info("This doesn't fit");
        return {};
    }
    // Halved as floats, so that an even side is centred between two cells: from (4, 7), 3 by 2 and
    // DownRight, the offset is (2, -1) / 2 and the centre (5, 6.5).
    const Vec2 centre = Vec2(x, y) + Vec2(WayOf(fit) * Int2(width - 1, height - 1)) / 2.0f;
    return {centre.x, 0, centre.y};
}

bool ItemDrop::IsPositionValidForSpawn(Vec3 centre) const {
    const QueryFilter solidThings{preventDropLayers, Triggers::Ignore};
    // These are half sizes. They keep the box just inside the cell and 0.01 above the given
    // height, so that neighbours and a floor that merely touch the cell don't count.
    return Physics().OverlapBox(centre + kUp * 0.26f, {0.45f, 0.25f, 0.45f}, {}, solidThings).empty();
}

bool ItemDrop::IsBigSpawnPosClear(Vec3 centre, int width, int height) const {
    // Spans the whole footprint, from 0.25 to 0.75 above the given height.
    return Physics().OverlapBox(centre + kUp * 0.5f, Vec3(width, 0.5f, height) / 2.0f, {}, preventDropLayers).empty();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ItemDrop>;
