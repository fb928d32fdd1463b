#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/content_store.h"
#include "engine/render/gl/program.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Engine::Gl {

/// The attribute locations of a mesh's vertices.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kFirstInstanceAttribute };

struct MeshCopy {
    struct Range {
        size_t firstIndex;
        GLsizei count;
        float meanEdge = 0;
        float longestEdge = 0;
    };

    /// Replaces the vertices, and leaves the vertex array bound.
    void Fill(std::span<const Vertex> values, GLenum usage) const;
    /// For a mesh of positions alone: the other values are those of a vertex that lacks them, at a quarter of the
    /// memory.
    void FillPositions(std::span<const Vec3> positions) const;
    /// Has the bound vertex array read instances of `stride` bytes from `buffer`, from `kFirstInstanceAttribute` on,
    /// beginning `firstByte` in. A driver takes a vertex array that has changed more than a few times for one that
    /// changes at every draw: it draws it slower, and compiles each shader once more for it. So where draws can say
    /// at which instance they begin, the array is pointed at the buffer's beginning once, and left so.
    void ReadInstances(GLuint buffer, size_t stride, size_t firstByte) const;

    VertexArray vertexArray;
    Buffer vertices;
    Buffer indices;
    std::vector<Range> submeshes;
    /// The lighter and the lightest stand-ins of all submeshes, one after the other, once they have been asked for.
    struct StandIns {
        Buffer indices;
        std::vector<Range> submeshes;
    };
    std::array<StandIns, 2> standIns;

private:
    enum class Layout { None, Whole, Positions };
    void SetLayout(Layout layout) const;

    mutable Layout layout = Layout::None;
    /// The buffer that the instances come from, and the byte they begin at.
    mutable std::pair<GLuint, size_t> instances{0, 0};
};

/// What lives in one OpenGL context: programs, and copies of meshes and textures that follow their sources.
class Gpu {
public:
    /// Counts the work of the frame being drawn. Whoever makes a draw call adds to it.
    struct Work {
        int drawCalls = 0;
        int triangles = 0;
        int programsCompiled = 0;
    };

    explicit Gpu(ContentStore& content) : content(content) {}
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    Work work;

    /// "shaders/<name>.glsl", which holds both stages, compiled once for each text of `defines`.
    const Program& ProgramNamed(std::string_view name, std::string_view defines = "");
    /// Says that a program has been compiled, so that the compiler's memory is given back once the frame is done.
    void NoteCompiled() {
        hasCompiled = true;
        ++work.programsCompiled;
    }
    /// Replaces each line `#include "Name.glsl"` by that file.
    std::string WithIncludes(std::string_view source, int depth = 0) const;

    /// Its pixels are as in the image: sRGB values that are not decoded, the alpha not multiplied in.
    void Bind(int unit, const Texture& texture);
    /// The framebuffer of a camera's target; null until something has shown the texture.
    Framebuffer* TargetOf(const Texture& texture);
    const MeshCopy& CopyOf(const Mesh& mesh);
    /// The same, with the stand-ins of that detail too.
    const MeshCopy& CopyOf(const Mesh& mesh, Mesh::Detail detail);

    /// Draws one triangle over the bound target with the program in use, which includes "WholeScreen.glsl".
    void CoverTarget();

    /// A module's own buffers and textures: made on first use, and dropped while the context still exists.
    template <class T>
    T& State() {
        std::shared_ptr<void>& state = states[typeid(T)];
        if (!state) state = std::make_shared<T>();
        return *static_cast<T*>(state.get());
    }

    ContentStore& Content() const { return content; }
    /// Drops the copies whose sources are gone, and resets `work`. After a frame that compiled programs, it gives back
    /// what the compiler held: programs come in bursts, as a scene or a quality level is first drawn.
    void BeginFrame();
    /// Sets the driver to work on what has been sent so far. A software rasteriser holds each batch of triangles it
    /// has yet to fill in memory, a few megabytes, so this waits while too many are still unfilled, as on a machine
    /// whose cores are busy with something else.
    void Flush();

private:
    struct TextureCopy {
        TextureObject pixels;
        std::pair<Int2, Texture::Holds> uploaded;
        std::optional<std::pair<Texture::Filter, Texture::Wrap>> sampling;
        std::optional<Framebuffer> target;
    };

    template <class Copy>
    struct Followed {
        Copy copy;
        std::weak_ptr<const void> source;
        uint32_t revision = 0;

        /// Tells whether the copy has to be made anew.
        bool CatchUp(const Revision& current) {
            if (revision == 0) source = current.Lifetime();
            return std::exchange(revision, current.Number()) != current.Number();
        }
    };

    ContentStore& content;
    std::map<std::string, Program> programs;
    std::map<uint32_t, Followed<MeshCopy>> meshes;
    std::map<uint32_t, Followed<TextureCopy>> textures;
    std::map<std::type_index, std::shared_ptr<void>> states;
    VertexArray noVertices;
    bool hasCompiled = false;
    /// One for each flush that the driver may not have finished, oldest first.
    std::deque<GLsync> unfinishedFlushes;
};

}  // namespace Engine::Gl
