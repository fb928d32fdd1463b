#include "engine/render/texture.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "game/items/bridge.h"

namespace Tarnwick {
namespace {

/// The number that a channel at full scale stands for.
constexpr int kFullScale = 100;

template <class Enum>
uint8_t ToLevel(Enum value) {
    return static_cast<uint8_t>((static_cast<int>(value) * 255 + kFullScale / 2) / kFullScale);
}

template <class Enum>
Enum FromLevel(uint8_t level) {
    return static_cast<Enum>(RoundToInt(level / 255.0f * kFullScale));
}

/// Lays each pixel's tile by way of `place`, and turns bridges.
template <class Place>
void LayImage(const Image& image, Place place) {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Pixel pixel = image.GetBytes(x, y);
            const auto kind = FromLevel<TileName>(pixel.r);
            const Ref<TileBasic> tile = place(kind, x, y);
            if (tile && LevelGrid::UsesDirection(kind)) tile->SetDirection(FromLevel<Direction>(pixel.g));
        }
    }
}

}  // namespace

Image LevelGrid::GetGridTexture() const {
    Image image(columns, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Ref<Bridge> bridge = GetTileAt(x, y).As<Bridge>();
            image.SetBytes(x, y, {ToLevel(GetTileNameAt(x, y)), ToLevel(bridge ? bridge->myDirection : Direction())});
        }
    }
    return image;
}

void LevelGrid::SetGridTexture(const Image& newTexture) {
    LayImage(newTexture, [this](TileName kind, int x, int y) {
        return PlaceTileAt(kind, static_cast<float>(x), static_cast<float>(y));
    });
}

void LevelGrid::BuildFromLayout() {
    // The tiles find their edges when they start, with all their neighbours in place.
    LayImage(layout->GetImage(), [this](TileName kind, int x, int y) {
        const Ref<TileBasic> tile = NameToTile(kind);
        return tile && TileInRange(x, y) ? CreateTile(tile, x, y) : nullptr;
    });
}

}  // namespace Tarnwick
