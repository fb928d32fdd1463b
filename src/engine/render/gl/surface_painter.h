#pragma once

#include "engine/render/gl/batches.h"
#include "engine/render/gl/scene_uniforms.h"
#include "engine/render/gl/surface_programs.h"

namespace Engine::Gl {

/// Blends colours that have their alpha multiplied in, culls nothing and writes no depth: the state of a `DrawPass`.
void SetPassState(bool testsDepth);

/// Makes the draw calls of batches, into the bound target.
class SurfacePainter {
public:
    explicit SurfacePainter(Gpu& gpu)
        : gpu(gpu), drawsFromAnyInstance(epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_base_instance")) {}

    struct Lighting {
        int quality;
        GLuint shadowMap;   ///< 0 when there is none.
        int pictureHeight;  ///< In pixels.
    };

    void PaintPicture(const Batches& work, const SceneUniforms& scene, Lighting lighting);
    /// Meshes take the lightest stand-in that strays less than `unseen` heights of the view, or the lighter.
    void PaintDepth(const Batches& work, const Mat4& viewMatrix, float unseen = 0);

private:
    void Upload(const Batches& work, const SceneUniforms& scene);
    void PaintFloorMarks(const Batches& work, Lighting lighting);
    void Paint(const Batch& batch, Lighting lighting, float push = 0);
    bool IsLitByVertex(const Batch& batch, int quality);
    /// The lighter stand-in where it would look the same, or near enough at the lowest quality; else the whole.
    static Mesh::Detail DetailSeen(const Batch& batch, Lighting lighting);
    /// Null if the shader is broken.
    const Program* UseLook(const Look& look, SurfacePrograms::Variant variant);
    void Draw(const Batch& batch, Mesh::Detail detail = Mesh::Detail::Whole);

    Gpu& gpu;
    /// Whether a draw call can begin at any instance of the buffer.
    const bool drawsFromAnyInstance;
    SurfacePrograms programs;
    Buffer sceneBuffer;
    Buffer instanceBuffer;
    MeshCopy quads;
    int trianglesSinceFlush = 0;
};

}  // namespace Engine::Gl
