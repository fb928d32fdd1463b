/*
 * Renders an SVG at the width and height it states and writes it out as a PNG texture.
 */
#include <cstring>

#include <SDL_image.h>

#include "bake/recipe.h"
#include "engine/image/image.h"

namespace Bake {
namespace {

Image Rasterise(const Sources::File& svg) {
    // The SVG loader does not close the stream, so it has an owner here. It is declared before the
    // surface and so outlives it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.bytes.data(), static_cast<int>(svg.bytes.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        stream ? IMG_LoadSVG_RW(stream.get()) : nullptr, SDL_FreeSurface);
    if (!surface || std::min(surface->w, surface->h) < 1 || std::max(surface->w, surface->h) > Image::kMaxSide) {
        throw Mistake(svg.path + ": This is no SVG with a usable width and height.");
    }
    // The loader gives RGBA bytes, top row first.
    Image image(surface->w, surface->h);
    // The image keeps its bottom row first, so the rows are flipped. They are copied one by one
    // because a surface's rows may be padded to a longer pitch.
    for (int y = 0; y < surface->h; ++y) {
        const auto row = image.Pixels().subspan(static_cast<size_t>(surface->h - 1 - y) * surface->w, surface->w);
        std::memcpy(row.data(), static_cast<const char*>(surface->pixels) + y * surface->pitch, row.size_bytes());
    }
    return image;
}

const Recipe kDrawings(".svg", {"textures"}, [](Job& job) {
    job.Emit("textures/" + job.Name() + ".png", Rasterise(job.Source()).EncodePng());
});

}  // namespace
}  // namespace Bake
