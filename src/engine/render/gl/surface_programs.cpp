/*
 * Turns a surface shader and the way it is used into GLSL text, and keeps each program made from
 * it for later calls. `For` looks a program up by shader name and variant; on a miss, `Source`
 * puts the switches and one declaration for each property ahead of the shader's own code.
 * `KeepLamps` later drops what was made for another number of lamps.
 */
#include "engine/render/gl/surface_programs.h"

#include <fmt/format.h>

#include "engine/base/memory.h"

namespace Engine::Gl {
namespace {

// A texture is always a sampler, with a constant beside it that tells whether it was set. Other
// properties become a uniform, a constant or a macro, so the shader's code names them alike in
// each case.
std::string Declaration(const SurfaceShader::Property& property, bool isSet) {
    const bool isFloat = property.type == SurfaceShader::Type::Float;
    if (property.type == SurfaceShader::Type::Texture) {
        return fmt::format("uniform sampler2D {0};\nconst bool {0}_set = {1};\n", property.name, isSet);
    }
    if (property.instanceSlot < 0) {
        const std::string_view type = isFloat ? "float" : "vec4";
        if (isSet) return fmt::format("uniform {} {};\n", type, property.name);
        const Vec4 value = property.ForShader(property.defaultValue);
        // The `#` keeps the decimal point of whole values, and `float(vec4(...))` takes the first
        // component, so one format serves both types.
        return fmt::format("const {0} {1} = {0}(vec4({2:#}, {3:#}, {4:#}, {5:#}));\n", type, property.name, value.x,
                           value.y, value.z, value.w);
    }
    // Four floats share a vector: a float in slot 6 reads `vCustom1[2]`, while a colour there
    // reads the whole of `vCustom1`.
    const std::string part = isFloat ? fmt::format("[{}]", property.instanceSlot % 4) : "";
    return fmt::format("#define {} vCustom{}{}\n", property.name, property.instanceSlot / 4, part);
}

std::string Source(const SurfaceShader& shader, SurfacePrograms::Variant variant) {
    std::string source = fmt::format("#define LAMPS {}\n", variant.lamps);
    const std::pair<const char*, bool> switches[] = {{"QUADS", variant.quads},       {"VERTEX_LIT", variant.vertexLit},
                                                     {"SHADOWED", variant.shadowed}, {"DEPTH_ONLY", variant.depthOnly},
                                                     {"UNLIT", shader.unlit},        {"DISPLACED", shader.displaces}};
    for (const auto& [name, on] : switches) {
        if (on) source += fmt::format("#define {}\n", name);
    }
    // The switches must stand above this, as a macro affects only the text after it.
    source += "#include \"SurfaceHead.glsl\"\n";
    for (size_t i = 0; i < shader.properties.size(); ++i) {
        source += Declaration(shader.properties[i], variant.propertiesSet & SurfacePrograms::Variant::Bit(i));
    }
    // The line numbers of the compiler's messages are then those of the shader's file.
    source += "#if defined(FRAGMENT) || defined(DISPLACED)\n#line 1\n" + shader.code + "#endif\n";
    return source + "#line 1001\n#include \"SurfaceMain.glsl\"\n";
}

}  // namespace

// The reference holds until `KeepLamps` erases the entry, since adding to a map moves none of the
// others.
const Program& SurfacePrograms::For(Gpu& gpu, const SurfaceShader& shader, Variant variant) {
    // A shadow or a stencil works out where the vertices go, and nothing else: properties count only where they move
    // them.
    if (variant.depthOnly && !shader.displaces) variant.propertiesSet = 0;
    const std::pair key(shader.name, variant);
    if (const auto known = programs.find(key); known != programs.end()) return known->second;
    gpu.NoteCompiled();

    const Program& program =
        programs.try_emplace(key, shader.name, gpu.WithIncludes(Source(shader, variant))).first->second;
    // A program that fails here stays in the map, so it isn't compiled again at each call. The
    // bindings are part of the program's state and need setting only once.
    if (program.Use()) {
        glUniformBlockBinding(program.Name(), glGetUniformBlockIndex(program.Name(), "Scene"), kSceneBlock);
        program.Set("uShadowMap", kShadowMapUnit);
    }
    return program;
}

void SurfacePrograms::KeepLamps(int lamps) {
    if (std::exchange(keptLamps, lamps) == lamps) return;
    // Going from 4 lamps to 2 erases the programs made for 4; those made for 0 don't depend on the
    // level and stay.
    std::erase_if(programs, [&](const auto& each) {
        const int made = each.first.second.lamps;
        return made != 0 && made != lamps;
    });
    // Before the programs of the new level are compiled, which would otherwise come on top of the pages these held.
    ReturnFreedMemory();
}

}  // namespace Engine::Gl
