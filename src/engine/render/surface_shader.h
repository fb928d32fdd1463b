#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/content_store.h"
#include "engine/render/linear_color.h"

namespace Engine {

enum class Blend { Opaque, Alpha, Additive };

/// A file of content/shaders that says what a surface looks like: its declarations read, its GLSL kept as text.
/// docs/drawing.md tells how to write one.
struct SurfaceShader {
    static constexpr std::string_view kTint = "_Color";
    /// How many numbers, beside the tint, may differ between the instances of one draw call.
    static constexpr int kInstanceNumbers = 8;

    enum class Type { Float, Color, Vector, Texture };

    struct Property {
        std::string name;
        Type type = Type::Float;
        Vec4 defaultValue;
        int instanceSlot = -1;  ///< The first of its numbers in an instance; -1 if a whole draw call shares it.

        /// Makes a colour linear.
        Vec4 ForShader(Vec4 value) const { return type == Type::Color ? ToLinear(Color::From(value)) : value; }
    };

    /// Null if there is no such file. Mistakes in its declarations are logged.
    static std::shared_ptr<const SurfaceShader> Find(ContentStore& content, std::string_view name);

    const Property* FindProperty(std::string_view propertyName) const;

    std::string name;
    std::vector<Property> properties;
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool writesDepth = false;  ///< Even when blended.
    bool perPixel = false;     ///< Never lit by the vertex, however small its triangles.
    bool displaces = false;
    /// It reads the game's or the real clock, in its own code or in a file that it includes.
    bool readsClock = false;
    /// Its surface depends on where it lies in the mesh's own space, so it can't be drawn in another mesh's space.
    bool readsLocalSpace = false;
    /// The tint does no more than scale the albedo, just as the vertex colour does, so the one may stand in for the
    /// other. The shader reads no vertex colour of its own.
    bool tintScalesAlbedo = false;
    std::string code;  ///< With empty lines where the declarations were.
};

}  // namespace Engine
