#pragma once

#include <optional>
#include <string>

#include "engine/base/description.h"
#include "engine/render/properties.h"
#include "engine/render/surface_shader.h"

namespace Engine {

/// How a surface looks: a shader and values for its properties. `Asset<Material>::Make(*other)` makes a copy.
///
/// Every shader has the colour "_Color", which tints it. An opaque thing fades when that colour's alpha is below 1.
class Material : public Resource {
public:
    static constexpr std::string_view kFolder = "materials";

    /// Names "shaders/<name>.glsl". Slashes are left out of the file's name: "Particles/Additive" is
    /// "ParticlesAdditive.glsl".
    std::string shader = "Standard";
    std::optional<Blend> blend;  ///< The shader's own if none.
    bool twoSided = false;
    bool drawnOnTop = false;  ///< Nothing hides it. For blended materials.
    int order = 0;            ///< Blended things are drawn by rising order, and then from far to near.
    Properties properties;

    Material() = default;
    explicit Material(std::string shader) : shader(std::move(shader)) {}

    static void Describe(Description<Material>& material);
    void CheckContent(std::vector<std::string>& faults) const override;
};

}  // namespace Engine
