#include "engine/render/texture.h"

#include "engine/base/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"

namespace Engine {

Texture::Texture(Image image) : own(std::move(image)) {}

std::shared_ptr<Texture> Texture::Load(std::string_view name) {
    const std::string key = fmt::format("{}/{}.png", kFolder, name);
    ContentStore& content = World::Current().Content();
    if (!content.Has(key)) return nullptr;

    auto texture = std::make_shared<Texture>();
    texture->content = &content;
    texture->store = &content;
    texture->key = key;
    texture->wrap = Wrap::Repeat;
    texture->filter = Filter::Mipmapped;
    // A check of the content finds a damaged picture at once.
    if (Resources().checksContent && !texture->GetImage().Width()) return nullptr;
    return texture;
}

Int2 Texture::Size() const {
    if (IsTarget()) return targetSize;
    return content && loadedSize != Int2(0) ? loadedSize : GetImage().Size();
}

const Image& Texture::GetImage() const {
    if (content) Decode();
    return loaded ? *loaded : own;
}

void Texture::LetGoOfPixels() const {
    if (!loaded || !store) return;
    loadedSize = loaded->Size();
    loaded.reset();
    content = store;
}

void Texture::Decode() const {
    ContentStore& from = *std::exchange(content, nullptr);
    loaded = from.DecodedWhileHeld<Image>(key, [&](std::string_view bytes) {
        std::optional<Image> image = Image::Decode(bytes);
        if (!image) Log::Error("The texture \"{}\" is damaged.", name.empty() ? key : name);
        return image ? std::make_shared<Image>(std::move(*image)) : nullptr;
    });
}

Asset<Texture> Texture::MakeTarget(Int2 size, Holds holds) {
    const auto texture = Asset<Texture>::Make();
    texture->targetSize = glm::clamp(size, 1, Image::kMaxSide);
    texture->targetHolds = holds;
    return texture;
}

Image& Texture::Edit() {
    if (content) Decode();
    if (loaded) SetImage(*loaded);
    revision.Advance();
    return own;
}

void Texture::SetImage(Image image) {
    own = std::move(image);
    loaded.reset();
    content = nullptr;
    store = nullptr;
    revision.Advance();
}

}  // namespace Engine
