/*
 * Shapes and animates the chalk picture on a door. Depict copies the size, mesh and pose from a
 * piece, and OnLateFrame then moves `shown` towards the public `look` and paints it on the frame
 * and the strokes. To change the picture's state it is enough to set `look`.
 */
#include "game/fossils/chalk_sketch.h"

#include "engine/render/mesh_renderer.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/fossil_visuals.h"

namespace Tarnwick {
namespace {

constexpr float kLookRate = 7;  ///< Per second.

void Paint(MeshRenderer& stroke, const ChalkSketch::Look& look) {
    stroke.overrides.SetFloat("_MaskPower", look.maskPower);
    stroke.overrides.SetFloat("_Pan", look.pan);
    stroke.tint = look.color;
}

}  // namespace

void ChalkSketch::Describe(Description<ChalkSketch>& self) {
    self.Field("boneStrokes", &ChalkSketch::boneStrokes);
    self.Field("frame", &ChalkSketch::frame);
}

void ChalkSketch::Depict(const FossilPiece& piece) {
    frame->Object().SetLocalScale({piece.placementSize, 1});
    frame->overrides.SetVector("_Size", {piece.placementSize, 0, 0});

    // Without a bone to copy, only the frame is fitted and the strokes keep the mesh they had.
    if (!piece.fossilVisuals || !piece.fossilVisuals->boneRenderer) return;
    const MeshRenderer& bone = *piece.fossilVisuals->boneRenderer;
    // The bone's turn relative to its piece, so how the piece itself lies in the world doesn't
    // matter.
    const Quat rotation = Inverse(piece.Object().Rotation()) * bone.Object().Rotation();
    for (const auto& stroke : boneStrokes) {
        stroke->SetMesh(bone.GetMesh());
        stroke->Object().SetLocalPose(piece.Object().ToLocal(bone.Position()), rotation, bone.Object().WorldScale());
    }
}

void ChalkSketch::OnLateFrame() {
    // At 60 frames a second this is about 0.12 of the remaining distance per frame.
    const float step = Time().Delta() * kLookRate;
    shown = {Lerp(shown.maskPower, look.maskPower, step), Lerp(shown.pan, look.pan, step),
             Lerp(shown.color, look.color, step)};
    Paint(*frame, shown);
    for (const auto& stroke : boneStrokes) Paint(*stroke, shown);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ChalkSketch>;
