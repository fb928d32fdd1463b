#pragma once

#include <span>
#include <utility>

#include <epoxy/gl.h>

#include "engine/base/maths.h"

// Everything in this folder is for engine modules only, and needs the OpenGL context to be current.
namespace Engine::Gl {

enum class Kind { Buffer, VertexArray, Texture, Sampler, Framebuffer, Program };

GLuint CreateObject(Kind kind);
void DeleteObject(Kind kind, GLuint name);

/// Owns one OpenGL object, and passes for its name.
template <Kind K>
class Object {
public:
    Object() : name(CreateObject(K)) {}
    Object(Object&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Object() { DeleteObject(K, name); }

    operator GLuint() const { return name; }

private:
    GLuint name;
};

using Buffer = Object<Kind::Buffer>;
using VertexArray = Object<Kind::VertexArray>;
using TextureObject = Object<Kind::Texture>;
using Sampler = Object<Kind::Sampler>;

/// Binds the buffer and replaces what it holds.
template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> values, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), usage);
}

/// Feeds an attribute of the bound vertex array with floats from the bound buffer. Stride and offset are in bytes.
void FloatAttribute(GLuint location, int floats, size_t stride, size_t offset, bool perInstance = false);

void BindTexture(int unit, GLuint texture);
/// Applies to the bound texture.
void SetSampling(GLenum minFilter, GLenum magFilter, GLenum wrap);

/// Something to draw into: the window (0) or a framebuffer.
struct Target {
    GLuint framebuffer = 0;
    Int2 size;

    /// Also makes the viewport cover it.
    void Bind() const;
};

/// A framebuffer with the textures behind it.
class Framebuffer {
public:
    enum class Holds { Color, ColorAndDepth, ShadowDepth, Red };

    explicit Framebuffer(Holds holds) : holds(holds) {}

    /// Gives it this size, if it has another, and binds it.
    Target Begin(Int2 size);
    GLuint ColorTexture() const { return color; }
    GLuint DepthTexture() const { return depth; }
    Int2 Size() const { return size; }

private:
    void Allocate();

    Holds holds;
    Int2 size;
    Object<Kind::Framebuffer> framebuffer;
    TextureObject color;
    TextureObject depth;
};

}  // namespace Engine::Gl
