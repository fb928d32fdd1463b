/*
 * Keeps the graphics card's copies of meshes, textures and programs in step with their sources. A
 * draw asks for a copy, `CatchUp` compares revision numbers, and the data is sent again if they
 * differ; programs are instead looked up by their source text. Copies are kept by the source's
 * number together with a weak pointer, through which `BeginFrame` finds those whose source is
 * gone. `Flush` keeps the driver from falling too far behind.
 */
#include "engine/render/gl/gpu.h"

#include "engine/base/log.h"
#include "engine/base/memory.h"
#include "engine/base/text.h"

namespace Engine::Gl {
namespace {

// The composed source has depth 0, so eight files may nest within each other, and the ninth
// becomes an `#error`.
constexpr int kDeepestInclude = 8;
/// Enough for the rasteriser to fill one batch while the next is sent.
constexpr size_t kMostUnfinishedFlushes = 2;
// Ends with the opening quote, as it serves both to recognise a line and to write one in
// `ProgramNamed`.
constexpr std::string_view kInclude = "#include \"";

// A mesh with none of the optional values is stored as positions alone. If it has even one kind,
// all vertices are stored whole, and the gaps are filled with the same defaults that `SetLayout`
// gives to a mesh of positions: normal up, uv 0, colour white.
void Upload(MeshCopy& copy, const MeshData& data) {
    if (data.normals.empty() && data.uvs.empty() && data.colors.empty()) {
        copy.FillPositions(data.positions);
    } else {
        std::vector<Vertex> vertices(data.positions.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            vertices[i] = {data.positions[i], ValueOr(data.normals, i, kUp), ValueOr(data.uvs, i, Vec2(0)),
                           ValueOr(data.colors, i, Vec4(1))};
        }
        copy.Fill(vertices, GL_STATIC_DRAW);
    }
    std::vector<uint32_t> indices;
    copy.submeshes.clear();
    for (MeshCopy::StandIns& standIn : copy.standIns) standIn.submeshes.clear();
    for (const MeshData::Triangles& triangles : data.submeshes) {
        // Ranges count indices, not bytes: submeshes of 6 and 3 indices become {0, 6} and {6, 3}.
        MeshCopy::Range range{indices.size(), static_cast<GLsizei>(triangles.size())};
        for (size_t i = 0; i < triangles.size(); ++i) {
            // The corner that closes the edge within the same triangle: 3 leads to 4, 4 to 5, and
            // 5 back to 3.
            const size_t next = i % 3 == 2 ? i - 2 : i + 1;
            const float edge = Distance(data.positions[triangles[i]], data.positions[triangles[next]]);
            range.meanEdge += edge / static_cast<float>(triangles.size());
            range.longestEdge = std::max(range.longestEdge, edge);
        }
        copy.submeshes.push_back(range);
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    // The vertex array takes note of the element buffer bound to it, so this relies on the fill
    // above having left the copy's array bound.
    Fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, copy.indices, indices, GL_STATIC_DRAW);
}

/// `uploaded` is the size and kind of what the graphics card holds, which new pixels of the same replace in place.
void UploadPixels(std::pair<Int2, Texture::Holds>& uploaded, const Texture& texture) {
    const Int2 size = texture.Size();
    const std::span<const Pixel> pixels = texture.GetImage().Pixels();
    const bool isMask = texture.holds == Texture::Holds::Mask;
    std::vector<uint8_t> reds;
    if (isMask) {
        reds.reserve(pixels.size());
        for (const Pixel& pixel : pixels) reds.push_back(pixel.r);
    }
    // Without pixels, null makes `glTexImage2D` set storage aside and leave its contents
    // undefined.
    const void* data = pixels.empty() ? nullptr : isMask ? static_cast<const void*>(reds.data()) : pixels.data();
    const GLenum format = isMask ? GL_RED : GL_RGBA;
    const std::pair shape(size, texture.holds);
    // Rows are packed without gaps. At the default alignment of 4, a mask 5 pixels wide would be
    // read as rows of 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (std::exchange(uploaded, shape) == shape && data) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, format, GL_UNSIGNED_BYTE, data);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, isMask ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, data);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void ApplySampling(const Texture& texture) {
    const GLenum magnified = texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    // A target's smaller levels would be out of date after each drawing, so it falls back to plain
    // linear filtering.
    const bool mipmapped = texture.filter == Texture::Filter::Mipmapped && !texture.IsTarget();
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two levels would double the cost on a software rasteriser.
    SetSampling(mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnified, magnified,
                texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

// The order counts: an attribute pointer takes the buffer that is bound when it is set, and is
// stored in the vertex array bound then.
void MeshCopy::Fill(std::span<const Vertex> values, GLenum usage) const {
    glBindVertexArray(vertexArray);
    Gl::Fill(GL_ARRAY_BUFFER, vertices, values, usage);
    SetLayout(Layout::Whole);
}

void MeshCopy::FillPositions(std::span<const Vec3> positions) const {
    glBindVertexArray(vertexArray);
    Gl::Fill(GL_ARRAY_BUFFER, vertices, positions, GL_STATIC_DRAW);
    SetLayout(Layout::Positions);
}

// New contents of the same buffer leave the attributes as they were, so they are set only when the layout changes.
void MeshCopy::SetLayout(Layout wanted) const {
    if (std::exchange(layout, wanted) == wanted) return;
    if (wanted == Layout::Whole) {
        FloatAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
        FloatAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
        FloatAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
        FloatAttribute(kColor, 4, sizeof(Vertex), offsetof(Vertex, color));
        return;
    }
    FloatAttribute(kPosition, 3, sizeof(Vec3), 0);
    // The others then read the values that a vertex has when its mesh lacks them.
    for (const GLuint attribute : {kNormal, kUv, kColor}) glDisableVertexAttribArray(attribute);
    // These values belong to the context, not to the vertex array, so all meshes of positions
    // share them. Setting others for the same attributes elsewhere would change how those meshes
    // look.
    glVertexAttrib3f(kNormal, kUp.x, kUp.y, kUp.z);
    glVertexAttrib2f(kUv, 0, 0);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
}

// Expects this copy's vertex array to be bound. Each attribute carries four floats, so a stride of
// 96 bytes fills six locations, 4 to 9. The stride is not part of what is remembered: a buffer has
// to keep the same one.
void MeshCopy::ReadInstances(GLuint buffer, size_t stride, size_t firstByte) const {
    if (std::exchange(instances, {buffer, firstByte}) == std::pair(buffer, firstByte)) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint i = 0; i < stride / sizeof(Vec4); ++i) {
        FloatAttribute(kFirstInstanceAttribute + i, 4, stride, firstByte + i * sizeof(Vec4), true);
    }
}

Gpu::~Gpu() {
    for (const GLsync flush : unfinishedFlushes) glDeleteSync(flush);
}

const Program& Gpu::ProgramNamed(std::string_view name, std::string_view defines) {
    // This text, before its includes are replaced, is also the key. The same defines in another
    // order therefore make another program.
    std::string source = fmt::format("{}\n{}{}.glsl\"", defines, kInclude, name);
    if (const auto known = programs.find(source); known != programs.end()) return known->second;
    NoteCompiled();
    return programs.try_emplace(source, name, WithIncludes(source)).first->second;
}

std::string Gpu::WithIncludes(std::string_view source, int depth) const {
    std::string whole;
    for (const std::string_view line : Split(source, '\n')) {
        if (!line.starts_with(kInclude)) {
            whole.append(line) += '\n';
            continue;
        }
        // The name between the quotes: `#include "A.glsl"` gives A.glsl.
        const std::string_view file = Split(line, '"')[1];
        const auto text = content.Read(fmt::format("shaders/{}", file));
        whole += text && depth < kDeepestInclude ? WithIncludes(*text, depth + 1)
                                                 : fmt::format("#error {} is missing or includes itself\n", file);
    }
    return whole;
}

void Gpu::Bind(int unit, const Texture& texture) {
    Followed<TextureCopy>& followed = textures[texture.GetRevision().Source()];
    TextureCopy& copy = followed.copy;
    const bool changed = followed.CatchUp(texture.GetRevision());
    if (texture.IsTarget() && !copy.target) {
        copy.target.emplace(texture.TargetHolds() == Texture::Holds::Mask ? Framebuffer::Holds::Red
                                                                          : Framebuffer::Holds::Color);
    }
    // Comes before the upload and the sampling, both of which act on the texture bound to the
    // active unit.
    BindTexture(unit, copy.target ? copy.target->ColorTexture() : GLuint(copy.pixels));

    if (changed && !copy.target) {
        UploadPixels(copy.uploaded, texture);
        texture.LetGoOfPixels();
    }
    const std::pair sampling(texture.filter, texture.wrap);
    // A change of pixels calls for new mipmaps. A target is set each time because
    // `Framebuffer::Allocate` puts its own sampling in place whenever the size changes.
    if (std::exchange(copy.sampling, sampling) != sampling || changed || copy.target) ApplySampling(texture);
}

Framebuffer* Gpu::TargetOf(const Texture& texture) {
    const auto found = textures.find(texture.GetRevision().Source());
    return found != textures.end() && found->second.copy.target ? &*found->second.copy.target : nullptr;
}

// An upload leaves the mesh's vertex array bound, while an unchanged mesh leaves the binding
// alone, so callers can't count on either.
const MeshCopy& Gpu::CopyOf(const Mesh& mesh) {
    Followed<MeshCopy>& followed = meshes[mesh.GetRevision().Source()];
    if (followed.CatchUp(mesh.GetRevision())) Upload(followed.copy, mesh.Data());
    return followed.copy;
}

const MeshCopy& Gpu::CopyOf(const Mesh& mesh, Mesh::Detail detail) {
    const MeshCopy& copy = CopyOf(mesh);
    if (detail == Mesh::Detail::Whole) return copy;
    MeshCopy::StandIns& standIn = meshes[mesh.GetRevision().Source()].copy.standIns[detail == Mesh::Detail::Lightest];
    // Empty ranges mean that this detail has not been gathered yet. A mesh without submeshes would
    // look so forever, hence the second test.
    if (!standIn.submeshes.empty() || copy.submeshes.empty()) return copy;
    std::vector<uint32_t> indices;
    for (const MeshData::Triangles& triangles : mesh.CoarseShape(detail).submeshes) {
        // Only indices are sent, and they point into the vertices of the whole mesh. The edge
        // lengths of these ranges stay 0.
        standIn.submeshes.push_back({indices.size(), static_cast<GLsizei>(triangles.size())});
        indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    // Not through the vertex array, which holds the element buffer of its last draw.
    Fill<uint32_t>(GL_COPY_WRITE_BUFFER, standIn.indices, indices, GL_STATIC_DRAW);
    return copy;
}

void Gpu::CoverTarget() {
    // This array has no attributes, so the vertex shader has just the vertex's number to place the
    // three corners by.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++work.drawCalls;
}

void Gpu::Flush() {
    unfinishedFlushes.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    // The wait below doesn't flush by itself, so without this it could wait for a fence that was
    // never sent. At the third unfinished flush it waits for the first, which leaves two.
    glFlush();
    while (unfinishedFlushes.size() > kMostUnfinishedFlushes) {
        glClientWaitSync(unfinishedFlushes.front(), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(unfinishedFlushes.front());
        unfinishedFlushes.pop_front();
    }
}

void Gpu::BeginFrame() {
    const auto isOrphan = [](const auto& each) { return each.second.source.expired(); };
    std::erase_if(meshes, isOrphan);
    std::erase_if(textures, isOrphan);
    // The counts of the last frame end here, so they have to be read before this call.
    work = {};
    // The driver keeps the shading language's built-in functions, several megabytes, from one compile to the next,
    // and compiling leaves the heap full of holes. Both come back at the next burst, at a few milliseconds' cost.
    if (std::exchange(hasCompiled, false)) {
        glReleaseShaderCompiler();
        ReturnFreedMemory();
    }
}

}  // namespace Engine::Gl
