#pragma once

#include <memory>
#include <string_view>

#include "engine/base/content_store.h"
#include "engine/image/image.h"
#include "engine/render/revision.h"
#include "engine/scene/asset.h"

namespace Engine {

/// A picture for materials and the interface: "textures/<name>.png", an image made at run time, or a camera's target.
class Texture : public Resource {
public:
    static constexpr std::string_view kFolder = "textures";

    enum class Wrap { Repeat, Clamp };
    enum class Filter {
        Nearest,
        Linear,  ///< For pictures that change often.
        Mipmapped,
    };

    Wrap wrap = Wrap::Clamp;
    Filter filter = Filter::Linear;

    explicit Texture(Image image = {});
    /// One from content repeats and is mipmapped.
    static std::shared_ptr<Texture> Load(std::string_view name);
    /// What the graphics card keeps of each pixel.
    enum class Holds {
        Color,  ///< Red, green, blue and glow (or opacity), 8 bits each.
        Mask,   ///< Red alone, 8 bits: a shader reads it in `.r`, and the other channels as 0 and 1.
    };
    /// Of a picture that is not a target; a mask takes a quarter of the memory.
    Holds holds = Holds::Color;

    /// Something for a camera to draw into. Its pixels stay on the graphics card, so its image is empty.
    static Asset<Texture> MakeTarget(Int2 size, Holds holds = Holds::Color);

    Int2 Size() const;
    bool IsTarget() const { return targetSize != Int2(0); }
    Holds TargetHolds() const { return targetHolds; }

    /// One from content is decoded on first use, so that a picture that is never shown costs no memory, and again
    /// when it is asked for after the graphics card has copied it.
    const Image& GetImage() const;
    /// Once the graphics card has copied its pixels: a texture from content that has not been edited keeps no more
    /// than their size.
    void LetGoOfPixels() const;
    /// The changes show from the next drawing on; call this anew for later ones.
    Image& Edit();
    void SetImage(Image image);

    const Revision& GetRevision() const { return revision; }

private:
    /// Decodes the image of content that is yet to be read, once.
    void Decode() const;

    mutable std::shared_ptr<const Image> loaded;  ///< Shared while held; copied before it is edited.
    /// Where a texture from content finds its image before it is first used, and after it has let it go.
    mutable ContentStore* content = nullptr;
    ContentStore* store = nullptr;
    std::string key;
    mutable Int2 loadedSize;
    Image own;
    Int2 targetSize;
    Holds targetHolds = Holds::Color;
    Revision revision;
};

}  // namespace Engine
