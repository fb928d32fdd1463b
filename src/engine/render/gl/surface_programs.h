#pragma once

#include <compare>
#include <map>
#include <string>

#include "engine/render/gl/gpu.h"
#include "engine/render/surface_shader.h"

namespace Engine::Gl {

/// Makes whole programs of surface shaders, one for each way in which a shader is used, so that none of them branches.
class SurfacePrograms {
public:
    static constexpr GLuint kSceneBlock = 0;
    /// A shader's own textures take the units after this one.
    static constexpr int kShadowMapUnit = 0;

    struct Variant {
        static uint64_t Bit(size_t property) { return uint64_t{1} << property % 64; }

        uint64_t propertiesSet = 0;  ///< The others are compiled in with their defaults.
        int lamps = 0;
        bool vertexLit = false;
        bool quads = false;
        bool shadowed = false;
        bool depthOnly = false;

        auto operator<=>(const Variant&) const = default;
    };

    const Program& For(Gpu& gpu, const SurfaceShader& shader, Variant variant);
    /// Lets go of the lit programs made for another number of lamps, which another quality level lights with: a
    /// program holds a good deal of the driver's memory, and the level of quality changes seldom.
    void KeepLamps(int lamps);

private:
    std::map<std::pair<std::string, Variant>, Program> programs;
    int keptLamps = 0;
};

}  // namespace Engine::Gl
