#include "engine/render/texture.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Engine {

Texture::Texture(Image image) : own(std::move(image)) {}

std::shared_ptr<Texture> Texture::Load(std::string_view name) {
    const auto decode = [&](std::string_view bytes) {
        std::optional<Image> image = Image::Decode(bytes);
        if (!image) Log::Error("The texture \"{}\" is damaged.", name);
        return image ? std::make_shared<Image>(std::move(*image)) : nullptr;
    };
    auto image = World::Current().Content().Decoded<Image>(fmt::format("{}/{}.png", kFolder, name), decode);
    if (!image) return nullptr;

    auto texture = std::make_shared<Texture>();
    texture->loaded = std::move(image);
    texture->wrap = Wrap::Repeat;
    texture->filter = Filter::Mipmapped;
    return texture;
}

Asset<Texture> Texture::MakeTarget(Int2 size) {
    const auto texture = Asset<Texture>::Make();
    texture->targetSize = glm::clamp(size, 1, Image::kMaxSide);
    return texture;
}

Image& Texture::Edit() {
    if (loaded) SetImage(*loaded);
    revision.Advance();
    return own;
}

void Texture::SetImage(Image image) {
    own = std::move(image);
    loaded.reset();
    revision.Advance();
}

}  // namespace Engine
