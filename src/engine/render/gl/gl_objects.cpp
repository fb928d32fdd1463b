/*
 * Wraps the raw OpenGL calls that the renderer builds on: making and deleting objects by kind,
 * feeding attributes, binding textures, and framebuffers that follow the size asked of them. Most
 * of it acts on whatever is bound at the time, so order matters: `Begin` binds the framebuffer
 * first, and `Allocate` then attaches the textures to it. Storage is made anew when the size
 * differs from the last one, so `Begin` may be called for each pass.
 */
#include "engine/render/gl/gl_objects.h"

namespace Engine::Gl {

GLuint CreateObject(Kind kind) {
    GLuint name = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Sampler: glGenSamplers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

// OpenGL ignores the name 0 here, which is what lets a moved-from `Object` run its destructor.
void DeleteObject(Kind kind, GLuint name) {
    switch (kind) {
        case Kind::Buffer: return glDeleteBuffers(1, &name);
        case Kind::VertexArray: return glDeleteVertexArrays(1, &name);
        case Kind::Texture: return glDeleteTextures(1, &name);
        case Kind::Sampler: return glDeleteSamplers(1, &name);
        case Kind::Framebuffer: return glDeleteFramebuffers(1, &name);
        case Kind::Program: return glDeleteProgram(name);
    }
}

void FloatAttribute(GLuint location, int floats, size_t stride, size_t offset, bool perInstance) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    // The vertex array remembers the divisor, so it is set for plain vertices too, lest an earlier
    // 1 stay behind.
    glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void SetSampling(GLenum minFilter, GLenum magFilter, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

Target Framebuffer::Begin(Int2 newSize) {
    // A texture without width or height can't back a framebuffer, so {0, 600} becomes {1, 600}.
    // This raised size is the one kept, so asking for {0, 600} again allocates nothing.
    const Target target{framebuffer, glm::max(newSize, 1)};
    target.Bind();
    if (std::exchange(size, target.size) != target.size) Allocate();
    return target;
}

void Framebuffer::Allocate() {
    const auto attach = [&](GLuint texture, GLenum attachment, GLint storage, GLenum format, GLenum type) {
        BindTexture(0, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, storage, size.x, size.y, 0, format, type, nullptr);
        SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    };
    if (holds == Holds::ShadowDepth) {
        // Sixteen bits part the depths of the sun's view finer than its shadows are pushed off their surfaces, at half
        // the memory.
        attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT);
        // Reads through a shadow sampler then give the outcome of a depth comparison, which the
        // linear filter set by `attach` blends between texels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    } else if (holds == Holds::Red) {
        attach(color, GL_COLOR_ATTACHMENT0, GL_R8, GL_RED, GL_UNSIGNED_BYTE);
    } else {
        attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    }
    if (holds == Holds::ColorAndDepth) {
        attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8);
    }
    // Whatever unit 0 held is gone after this, so a pass binds the textures it reads after
    // `Begin`, as the bloom does.
    BindTexture(0, 0);
}

}  // namespace Engine::Gl
