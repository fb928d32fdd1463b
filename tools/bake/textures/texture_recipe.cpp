/*
 * Paints a texture from a document of layers, once for each variant, and emits every result as a
 * PNG. The settings are first read into a list of layers, each a pattern with a colour, a mode and
 * an opacity. Every pixel then starts as the ground colour and passes through the layers in order,
 * each blending onto what the last one left.
 */
#include "bake/textures/pattern.h"
#include "engine/image/image.h"

namespace Bake {
namespace {

enum class LayerMode { Over, Tint, Add, Multiply, Erase, Keep };

struct Layer {
    Pattern pattern;
    Color color;
    LayerMode mode;
    float opacity;

    Vec4 Onto(Vec4 below, Vec2 place) const {
        const float amount = pattern(place) * opacity * color.a;
        const Vec3 own = color.Channels(), old = below;
        switch (mode) {
            case LayerMode::Over: {
                // Colours are not premultiplied, so the new one is weighted by its share of the
                // resulting alpha. An amount of 0.5 over an alpha of 0.5 gives an alpha of 0.75
                // and a weight of 0.67. Over an empty pixel the weight is 1, so the hidden colour
                // does not show through.
                const float alpha = Lerp(below.a, 1.0f, amount);
                return {Lerp(old, own, alpha > 0 ? amount / alpha : 0), alpha};
            }
            case LayerMode::Tint: return {Lerp(old, own, amount), below.a};
            case LayerMode::Add: return {old + own * amount, below.a};
            case LayerMode::Multiply: return {Lerp(old, old * own, amount), below.a};
            case LayerMode::Erase: return {old, below.a * (1 - amount)};
            case LayerMode::Keep: return {old, below.a * amount};
        }
        return below;
    }
};

std::vector<Layer> ReadLayers(Settings& picture) {
    const bool tiles = picture.Get("tiles", false);
    std::vector<Layer> layers;
    // The order in the document is the order of painting, the first layer lowest.
    for (const auto& [word, map] : picture.Map().Members()) {
        if (!IsPatternWord(word)) continue;
        picture.Take(word);
        // A copy for each layer, so that its repeat count and its own variables do not reach the
        // next one.
        Scope scope = picture.Variables();
        Settings settings(word, map, scope);
        const int count = settings.Get("repeat", 1);
        for (int i = 0; i < count; ++i) {
            // The settings are read afresh in each round, after the repeat is set, so that their
            // formulas can give every copy other values.
            scope.SetRepeat(i, count);
            if (const Value* variables = settings.Take("let")) scope.Let(*variables);
            layers.push_back({ReadPattern(settings, tiles), settings.Get("color", kWhite),
                              settings.Get("mode", LayerMode::Over), settings.Get("opacity", 1.0f)});
            settings.RejectOthers();
        }
    }
    return layers;
}

Image Paint(const Value& document, const Value& overrides) {
    RandomSource random;
    Scope scope(random);
    Settings picture("texture", document, scope);
    // Variants are dealt with by the recipe below; taking them here keeps the final check from
    // rejecting them.
    picture.Take("variants");
    scope.Let(overrides);
    if (const Value* variables = picture.Take("let")) scope.Let(*variables, overrides);
    const Vec2 size = glm::ceil(picture.Positive("size", Vec2(128)));
    if (std::max(size.x, size.y) > Image::kMaxSide) picture.Fail("is too large");
    const Color ground = picture.Get("color", kWhite.WithAlpha(0));
    const std::vector<Layer> layers = ReadLayers(picture);
    // This has to wait until the layers are read, as each is taken from the picture on the way.
    picture.RejectOthers();

    Image image(static_cast<int>(size.x), static_cast<int>(size.y));
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            Vec4 pixel = ground.Channels();
            // Sampled at the pixel's centre: the first of 128 columns lies at 0.5 / 128, not at 0,
            // which keeps the picture symmetrical.
            for (const Layer& layer : layers) pixel = layer.Onto(pixel, (Vec2(x, y) + 0.5f) / size);
            image.SetPixel(x, y, Color::From(pixel));
        }
    }
    return image;
}

const Recipe kTextures(".texture", {"textures", "formulas"}, [](Job& job) {
    const Value document = job.Document();
    for (const auto& [name, overrides] : VariantsOf(document, job.Name())) {
        job.Emit("textures/" + name + ".png", Paint(document, overrides).EncodePng());
    }
});

}  // namespace
}  // namespace Bake
