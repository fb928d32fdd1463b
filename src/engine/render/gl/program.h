#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/gl/gl_objects.h"

namespace Engine::Gl {

/// A linked pair of shaders.
class Program {
public:
    /// Compiles the text twice, with VERTEX and with FRAGMENT defined. A failure is logged under `name`.
    Program(std::string_view name, const std::string& source);

    /// False for a program that failed; draw nothing with it.
    bool Use() const;
    GLuint Name() const { return program; }

    /// These set a uniform of the program in use, and pass over one that it lacks. A sampler takes its unit.
    void Set(std::string_view uniform, int value) const { glUniform1i(Locate(uniform), value); }
    void Set(std::string_view uniform, float value) const { glUniform1f(Locate(uniform), value); }
    void Set(std::string_view uniform, Vec2 value) const { glUniform2fv(Locate(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vec3 value) const { glUniform3fv(Locate(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vec4 value) const { glUniform4fv(Locate(uniform), 1, &value.x); }
    void Set(std::string_view uniform, const Mat4& value) const {
        glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    bool Attach(GLenum stage, const std::string& text, std::string_view name);
    void ReadBackFromBinary();
    GLint Locate(std::string_view uniform) const;

    Object<Kind::Program> program;
    bool linked = false;
    mutable std::map<std::string, GLint, std::less<>> locations;
};

}  // namespace Engine::Gl
