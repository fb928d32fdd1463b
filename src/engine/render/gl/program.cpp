#include "engine/render/gl/program.h"

#include <vector>

#include "engine/base/log.h"

namespace Engine::Gl {
namespace {

constexpr int kLongestReport = 2000;

}  // namespace

Program::Program(std::string_view name, const std::string& source) {
    if (!Attach(GL_VERTEX_SHADER, "#version 330 core\n#define VERTEX\n" + source, name)) return;
    if (!Attach(GL_FRAGMENT_SHADER, "#version 330 core\n#define FRAGMENT\n" + source, name)) return;
    glLinkProgram(program);
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    linked = status == GL_TRUE;
    // The stages were marked for deletion when attached: once detached, the driver frees what it compiled them to.
    GLuint stages[2] = {};
    GLsizei count = 0;
    glGetAttachedShaders(program, 2, &count, stages);
    for (GLsizei i = 0; i < count; ++i) glDetachShader(program, stages[i]);
    if (linked) {
        ReadBackFromBinary();
        return;
    }
    char report[kLongestReport] = "";
    glGetProgramInfoLog(program, kLongestReport, nullptr, report);
    Log::Error("The shader \"{}\" does not link:\n{}", name, report);
}

// A software rasteriser keeps about half a megabyte more for a program that it has just compiled than for the same
// program read back from its binary, as its own cache of shaders reads it on a later run.
void Program::ReadBackFromBinary() {
    if (epoxy_gl_version() < 41 && !epoxy_has_gl_extension("GL_ARB_get_program_binary")) return;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (formats <= 0 || length <= 0) return;
    std::vector<char> binary(static_cast<size_t>(length));
    GLenum format = 0;
    glGetProgramBinary(program, length, nullptr, &format, binary.data());
    Object<Kind::Program> readBack;
    glProgramBinary(readBack, format, binary.data(), length);
    GLint status = GL_FALSE;
    glGetProgramiv(readBack, GL_LINK_STATUS, &status);
    if (status == GL_TRUE) program = std::move(readBack);
}

bool Program::Attach(GLenum stage, const std::string& text, std::string_view name) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == GL_TRUE) {
        glAttachShader(program, shader);
    } else {
        char report[kLongestReport] = "";
        glGetShaderInfoLog(shader, kLongestReport, nullptr, report);
        Log::Error("The shader \"{}\" does not compile:\n{}", name, report);
    }
    glDeleteShader(shader);
    return status == GL_TRUE;
}

bool Program::Use() const {
    if (linked) glUseProgram(program);
    return linked;
}

GLint Program::Locate(std::string_view uniform) const {
    if (!linked) return -1;
    auto known = locations.find(uniform);
    if (known == locations.end()) {
        known = locations.emplace(uniform, glGetUniformLocation(program, std::string(uniform).c_str())).first;
    }
    return known->second;
}

}  // namespace Engine::Gl
