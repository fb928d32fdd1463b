#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Tarnwick {

/// Grows or shrinks its object when a scene event says so.
class TweenScale : public Component {
public:
    float duration = 0.5f;
    Vec3 targetScale{1};

    static void Describe(Description<TweenScale>& self);

    void TweenToTarget() { TweenTo(targetScale); }
    void TweenToOriginal() { TweenTo(originalScale); }

private:
    void OnStart() override { originalScale = Object().LocalScale(); }
    void TweenTo(Vec3 goal);

    Vec3 originalScale{1};
};

/// Scales and fades its object once, from its first frame on.
class ScaleOverTime : public Component {
public:
    bool scale = true;
    bool fade = true;
    float durationmin = 0;
    float durationmax = 0;
    Vec3 targetscale;
    Curve animationcurve;  ///< The opacity, and also the part of the remaining way that the scale goes in a frame.

    static void Describe(Description<ScaleOverTime>& self);

private:
    void OnStart() override { Run(Animate()); }
    Sequence Animate();
};

/// Turns the vertices of a mesh about the vertical, leaving its object and other users of the mesh as they are.
class RotateMesh : public Component {
public:
    Ref<SceneObject> theObject;  ///< Its own if none.
    float rotatedAngleY = 90;    ///< From the mesh as it was at the start.

    static void Describe(Description<RotateMesh>& self);

    void RotateTheMesh();

private:
    void OnStart() override;
    void TakeMesh();

    Ref<MeshRenderer> renderer;
    Asset<Mesh> originalMesh;
};

}  // namespace Tarnwick
