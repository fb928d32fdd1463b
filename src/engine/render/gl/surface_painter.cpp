#include "engine/render/gl/surface_painter.h"

#include "engine/render/linear_color.h"

namespace Engine::Gl {
namespace {

/// A mark on the floor shows on surfaces between these distances behind it.
constexpr float kMarkNearest = -0.08f;
constexpr float kMarkFarthest = 0.25f;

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

void SurfacePainter::PaintPicture(const Batches& work, const SceneUniforms& scene, GLuint shadowMap) {
    Upload(work, scene);
    const bool shadowed = shadowMap != 0;
    for (const Stage stage : {Stage::Solid, Stage::Floor, Stage::Blended}) {
        BindTexture(SurfacePrograms::kShadowMapUnit, shadowMap);
        if (stage == Stage::Floor) {
            PaintFloorMarks(work, shadowed);
            continue;
        }
        for (const Batch& batch : work.batches) {
            if (batch.stage == stage) Paint(batch, shadowed);
        }
    }
}

void SurfacePainter::PaintDepth(const Batches& work, const Mat4& viewMatrix) {
    Upload(work, {.viewMatrix = viewMatrix});
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    for (const Batch& batch : work.batches) {
        if (UseLook(batch.look, {.depthOnly = true})) Draw(batch);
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
void SurfacePainter::PaintFloorMarks(const Batches& work, bool shadowed) {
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
        if (batch.stage == Stage::Floor) Paint(batch, shadowed, kMarkNearest);
    }
    glDisable(GL_STENCIL_TEST);
}

void SurfacePainter::Paint(const Batch& batch, bool shadowed, float push) {
    const Look& look = batch.look;
    const Program* program =
        UseLook(look, {.quads = !batch.mesh, .shadowed = shadowed && batch.receivesShadows && !look.shader->unlit});
    if (!program) return;
    program->Set("uBlend", static_cast<int>(batch.blend));
    program->Set("uPush", push);
    SetBlend(batch.blend);
    SetEnabled(GL_CULL_FACE, batch.mesh && !look.material->twoSided);
    SetEnabled(GL_DEPTH_TEST, !look.material->drawnOnTop);
    glDepthMask(batch.writesDepth);
    Draw(batch);
}

const Program* SurfacePainter::UseLook(const Look& look, SurfacePrograms::Variant variant) {
    const std::vector<SurfaceShader::Property>& properties = look.shader->properties;
    const auto textureOf = [&](const SurfaceShader::Property& property) {
        const Properties::Entry* entry = look.Find(property.name);
        return entry && property.type == SurfaceShader::Type::Texture ? entry->texture.Get() : nullptr;
    };
    for (size_t i = 0; i < properties.size(); ++i) {
        if (textureOf(properties[i])) variant.texturesSet |= variant.Bit(i);
    }
    const Program& program = programs.For(gpu, *look.shader, variant);
    if (!program.Use()) return nullptr;

    int unit = SurfacePrograms::kShadowMapUnit;
    for (const SurfaceShader::Property& property : properties) {
        if (property.instanceSlot >= 0) continue;
        const Properties::Entry* entry = look.Find(property.name);
        const Vec4 value = entry ? entry->numbers : property.defaultValue;
        switch (property.type) {
            case SurfaceShader::Type::Float: program.Set(property.name, value.x); break;
            case SurfaceShader::Type::Vector: program.Set(property.name, value); break;
            case SurfaceShader::Type::Color: program.Set(property.name, ToLinear(Color::From(value))); break;
            case SurfaceShader::Type::Texture:
                program.Set(property.name, ++unit);
                if (const Texture* texture = textureOf(property)) gpu.Bind(unit, *texture);
                break;
        }
    }
    return &program;
}

void SurfacePainter::Draw(const Batch& batch) {
    const MeshCopy& copy = batch.mesh ? gpu.CopyOf(*batch.mesh) : quads;
    glBindVertexArray(copy.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        const size_t offset = batch.firstInstance * sizeof(Instance) + i * sizeof(Vec4);
        FloatAttribute(kFirstInstanceAttribute + i, 4, sizeof(Instance), offset, true);
    }
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);

    const auto instances = static_cast<GLsizei>(batch.instanceCount);
    auto corners = static_cast<GLsizei>(batch.vertexCount);
    if (batch.mesh) {
        const MeshCopy::Range range = copy.submeshes[batch.submesh];
        corners = range.count;
        const auto* offset = reinterpret_cast<const void*>(range.firstIndex * sizeof(uint32_t));
        glDrawElementsInstanced(GL_TRIANGLES, corners, GL_UNSIGNED_INT, offset, instances);
    } else {
        glDrawArraysInstanced(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), corners, instances);
    }
    ++gpu.work.drawCalls;
    gpu.work.triangles += corners / 3 * instances;
}

}  // namespace Engine::Gl
