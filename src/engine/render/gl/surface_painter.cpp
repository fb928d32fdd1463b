#include "engine/render/gl/surface_painter.h"

namespace Engine::Gl {
namespace {

/// A mark on the floor shows on surfaces between these distances behind it.
constexpr float kMarkNearest = -0.08f;
constexpr float kMarkFarthest = 0.25f;

constexpr float kLongestVertexLitEdge = 2;
/// In heights of the picture, by quality level.
constexpr float kVertexLitEdgeOnScreen[] = {0.15f, 0.035f, 0.025f};
/// A software rasteriser's threads begin only at a flush, and can then fill pixels while we go on with vertices. It
/// holds each flush's triangles, sorted into screen tiles, until they are filled: smaller flushes hold less at once,
/// and 2,500 cost no more time than 10,000 while holding about 5 MB less at the top quality.
constexpr int kTrianglesBetweenFlushes = 2500;

void SetEnabled(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void SetBlend(Blend blend) {
    SetEnabled(GL_BLEND, blend != Blend::Opaque);
    if (blend == Blend::Additive) glBlendFunc(GL_ONE, GL_ONE);
    // The target's alpha is its glow, which a blended thing covers without adding any.
    if (blend == Blend::Alpha) glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void SetPassState(bool testsDepth) {
    SetBlend(Blend::Alpha);
    SetEnabled(GL_DEPTH_TEST, testsDepth);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
}

void SurfacePainter::PaintPicture(const Batches& work, const SceneUniforms& scene, Lighting lighting) {
    programs.KeepLamps(SceneUniforms::kLampsByQuality[lighting.quality]);
    Upload(work, scene);
    for (const Stage stage : {Stage::Solid, Stage::Floor, Stage::Blended}) {
        BindTexture(SurfacePrograms::kShadowMapUnit, lighting.shadowMap);
        if (stage == Stage::Floor) {
            PaintFloorMarks(work, lighting);
            continue;
        }
        for (const Batch& batch : work.batches) {
            if (batch.stage == stage) Paint(batch, lighting);
        }
    }
}

void SurfacePainter::PaintDepth(const Batches& work, const Mat4& viewMatrix, float unseen) {
    Upload(work, {.viewMatrix = viewMatrix});
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // A shadow is blurred, and its caster's detail lost in it.
    for (const Batch& batch : work.batches) {
        if (!UseLook(batch.look, {.depthOnly = true})) continue;
        const bool thins = batch.mesh && batch.thins;
        Draw(batch, thins ? Batches::DetailFor(*batch.mesh, batch.submesh, Batches::Purpose::Shadow,
                                               batch.greatestScreenScale, unseen)
                          : Mesh::Detail::Whole);
    }
}

void SurfacePainter::Upload(const Batches& work, const SceneUniforms& scene) {
    Fill<SceneUniforms>(GL_UNIFORM_BUFFER, sceneBuffer, {&scene, 1});
    glBindBufferBase(GL_UNIFORM_BUFFER, SurfacePrograms::kSceneBlock, sceneBuffer);
    Fill<Instance>(GL_ARRAY_BUFFER, instanceBuffer, work.instances);
    quads.Fill(work.quadVertices, GL_STREAM_DRAW);
    SetPassState(true);
}

// The stencil first takes the pixels whose surface is not too far behind a mark, which leaves out pits.
void SurfacePainter::PaintFloorMarks(const Batches& work, Lighting lighting) {
    SetPassState(true);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthFunc(GL_GREATER);
    for (const Batch& batch : work.batches) {
        if (batch.stage != Stage::Floor) continue;
        const Program* program = UseLook(batch.look, {.quads = true, .depthOnly = true});
        if (!program) continue;
        program->Set("uPush", kMarkFarthest);
        Draw(batch);
    }

    glStencilFunc(GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    for (const Batch& batch : work.batches) {
        if (batch.stage == Stage::Floor) Paint(batch, lighting, kMarkNearest);
    }
    glDisable(GL_STENCIL_TEST);
}

void SurfacePainter::Paint(const Batch& batch, Lighting lighting, float push) {
    const Look& look = batch.look;
    SurfacePrograms::Variant variant{.quads = !batch.mesh};
    if (!look.shader->unlit) {
        variant.lamps = SceneUniforms::kLampsByQuality[lighting.quality];
        variant.vertexLit = IsLitByVertex(batch, lighting.quality);
        variant.shadowed = lighting.shadowMap != 0 && batch.receivesShadows;
    }
    const Program* program = UseLook(look, variant);
    if (!program) return;
    program->Set("uPush", push);
    // The blend is a uniform rather than a program of its own: it changes a few operations at the end, and a fading
    // thing would otherwise compile its shader again.
    program->Set("uBlend", static_cast<int>(batch.blend));
    SetBlend(batch.blend);
    SetEnabled(GL_CULL_FACE, batch.mesh && !look.material->twoSided);
    SetEnabled(GL_DEPTH_TEST, !look.material->drawnOnTop);
    glDepthMask(batch.writesDepth);
    Draw(batch, DetailSeen(batch, lighting));
}

Mesh::Detail SurfacePainter::DetailSeen(const Batch& batch, Lighting lighting) {
    if (!batch.mesh || !batch.thins) return Mesh::Detail::Whole;
    return Batches::DetailFor(*batch.mesh, batch.submesh, Batches::Purpose::Picture, batch.greatestScreenScale,
                              Batches::UnseenError(lighting.quality, lighting.pictureHeight));
}

// A software rasteriser shades 4 x 4 pixels for the least sliver, so small triangles are far cheaper to light by their
// corners. It shows only on those that are large on the screen, or large beside a lamp's pool.
bool SurfacePainter::IsLitByVertex(const Batch& batch, int quality) {
    if (!batch.mesh || batch.look.shader->perPixel) return false;
    const MeshCopy::Range& range = gpu.CopyOf(*batch.mesh).submeshes[batch.submesh];
    return range.longestEdge * batch.greatestScale < kLongestVertexLitEdge &&
           range.meanEdge * batch.greatestScreenScale < kVertexLitEdgeOnScreen[quality];
}

const Program* SurfacePainter::UseLook(const Look& look, SurfacePrograms::Variant variant) {
    const std::vector<SurfaceShader::Property>& properties = look.shader->properties;
    const auto textureOf = [&](const SurfaceShader::Property& property) {
        const Properties::Entry* entry = look.Find(property.name);
        return entry && property.type == SurfaceShader::Type::Texture ? entry->texture.Get() : nullptr;
    };
    for (size_t i = 0; i < properties.size(); ++i) {
        const bool isTexture = properties[i].type == SurfaceShader::Type::Texture;
        const bool isSet = isTexture ? textureOf(properties[i]) != nullptr : look.Find(properties[i].name) != nullptr;
        if (isSet && properties[i].instanceSlot < 0) variant.propertiesSet |= variant.Bit(i);
    }
    const Program& program = programs.For(gpu, *look.shader, variant);
    if (!program.Use()) return nullptr;

    int unit = SurfacePrograms::kShadowMapUnit;
    for (const SurfaceShader::Property& property : properties) {
        const Properties::Entry* entry = look.Find(property.name);
        if (!entry || property.instanceSlot >= 0) continue;
        if (const Texture* texture = textureOf(property)) {
            program.Set(property.name, ++unit);
            gpu.Bind(unit, *texture);
        } else if (property.type == SurfaceShader::Type::Float) {
            program.Set(property.name, entry->numbers.x);
        } else if (property.type != SurfaceShader::Type::Texture) {
            program.Set(property.name, property.ForShader(entry->numbers));
        }
    }
    return &program;
}

void SurfacePainter::Draw(const Batch& batch, Mesh::Detail detail) {
    const MeshCopy& copy = batch.mesh ? gpu.CopyOf(*batch.mesh, detail) : quads;
    const MeshCopy::StandIns* standIn =
        batch.mesh && detail != Mesh::Detail::Whole ? &copy.standIns[detail == Mesh::Detail::Lightest] : nullptr;
    glBindVertexArray(copy.vertexArray);
    if (batch.mesh) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, standIn ? standIn->indices : copy.indices);
    const auto firstInstance = static_cast<GLuint>(batch.firstInstance);
    copy.ReadInstances(instanceBuffer, sizeof(Instance), drawsFromAnyInstance ? 0 : firstInstance * sizeof(Instance));
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);

    const auto instances = static_cast<GLsizei>(batch.instanceCount);
    auto corners = static_cast<GLsizei>(batch.vertexCount);
    if (batch.mesh) {
        const std::vector<MeshCopy::Range>& ranges = standIn ? standIn->submeshes : copy.submeshes;
        const MeshCopy::Range range = ranges[batch.submesh];
        // Submeshes lie one after the other in the list of indices.
        corners = 0;
        for (int i = 0; i < batch.submeshCount; ++i) corners += ranges[batch.submesh + i].count;
        const auto* offset = reinterpret_cast<const void*>(range.firstIndex * sizeof(uint32_t));
        if (drawsFromAnyInstance) {
            glDrawElementsInstancedBaseInstance(GL_TRIANGLES, corners, GL_UNSIGNED_INT, offset, instances,
                                                firstInstance);
        } else {
            glDrawElementsInstanced(GL_TRIANGLES, corners, GL_UNSIGNED_INT, offset, instances);
        }
    } else if (drawsFromAnyInstance) {
        glDrawArraysInstancedBaseInstance(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), corners, instances,
                                          firstInstance);
    } else {
        glDrawArraysInstanced(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), corners, instances);
    }
    ++gpu.work.drawCalls;
    gpu.work.triangles += corners / 3 * instances;

    trianglesSinceFlush += corners / 3 * instances;
    if (trianglesSinceFlush < kTrianglesBetweenFlushes) return;
    trianglesSinceFlush = 0;
    gpu.Flush();
}

}  // namespace Engine::Gl
