/*
 * Changes the look of an object over time or on request. TweenScale and ScaleOverTime run
 * sequences that write the scale or the opacity frame by frame, while RotateMesh turns the
 * vertices in one go and gives its renderer a new mesh.
 */
#include "game/items/shape_effects.h"

#include "engine/render/mesh_renderer.h"

namespace Tarnwick {

void TweenScale::Describe(Description<TweenScale>& self) {
    self.Field("duration", &TweenScale::duration);
    self.Field("targetScale", &TweenScale::targetScale);
    self.Operation("TweenToTarget", &TweenScale::TweenToTarget);
    self.Operation("TweenToOriginal", &TweenScale::TweenToOriginal);
}

void TweenScale::TweenTo(Vec3 goal) {
    const Vec3 from = Object().LocalScale();
    // Captured by value because the tween runs on after this method has returned. The last step
    // sets the goal itself, free of any rounding in Lerp.
    Run(Tween(duration, [=, this](float part) { Object().SetLocalScale(part < 1 ? Lerp(from, goal, part) : goal); }));
}

void ScaleOverTime::Describe(Description<ScaleOverTime>& self) {
    self.Field("scale", &ScaleOverTime::scale);
    self.Field("fade", &ScaleOverTime::fade);
    self.Field("durationmin", &ScaleOverTime::durationmin);
    self.Field("durationmax", &ScaleOverTime::durationmax);
    self.Field("targetscale", &ScaleOverTime::targetscale);
    self.Field("animationcurve", &ScaleOverTime::animationcurve);
}

Sequence ScaleOverTime::Animate() {
    const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    const Color color = Color::From(renderer->NamedValue("_Color").value_or(kWhite.Channels()));
    const float duration = Random().Range(durationmin, durationmax);
    // A duration of 0 skips the loop, so nothing is scaled or faded and nothing is divided by 0.
    for (float elapsed = 0; elapsed < duration; elapsed += Time().Delta()) {
        const float value = animationcurve.Evaluate(elapsed / duration);
        // Each frame starts from the scale that the last one left: from 1 towards 0, two frames
        // with a value of 0.5 give 0.5 and then 0.25.
        if (scale) Object().SetLocalScale(Lerp(Object().LocalScale(), targetscale, value));
        if (fade) renderer->overrides.SetColor("_Color", color.WithAlpha(value));
        co_await FrameEnd();
    }
}

void RotateMesh::Describe(Description<RotateMesh>& self) {
    self.Field("theObject", &RotateMesh::theObject);
    self.Field("rotatedAngleY", &RotateMesh::rotatedAngleY);
    self.Operation("RotateTheMesh", &RotateMesh::RotateTheMesh);
}

void RotateMesh::OnStart() {
    // If a request came first, the renderer already shows a turned mesh, which must not be taken
    // for the original.
    if (!renderer) TakeMesh();
}

void RotateMesh::TakeMesh() {
    renderer = theObject ? theObject->Get<MeshRenderer>() : Get<MeshRenderer>();
    originalMesh = renderer->GetMesh();
}

// A scene may ask before the first frame, as a door that a level opens as it loads does.
void RotateMesh::RotateTheMesh() {
    if (!renderer) TakeMesh();
    const Quat turn = AngleAxis(rotatedAngleY, kUp);
    // A copy of the original, not of the mesh now shown, so two calls at 90 degrees give 90 and
    // not 180.
    MeshData data = originalMesh->Data();
    for (Vec3& position : data.positions) position = turn * position;
    for (Vec3& normal : data.normals) normal = turn * normal;
    const auto turned = Asset<Mesh>::Make(*originalMesh);
    turned->SetData(std::move(data));
    renderer->SetMesh(turned);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TweenScale>;
template class Registered<Tarnwick::ScaleOverTime>;
template class Registered<Tarnwick::RotateMesh>;
