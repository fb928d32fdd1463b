#pragma once

#include "engine/animation/animator.h"
#include "game/core/prelude.h"

namespace Engine {
class LineRenderer;
}

namespace Tarnwick {

/// The chalk line on the floor that lights up when a door opens.
class SchematicPath : public Component {
public:
    std::vector<Ref<SceneObject>> linePoints;
    Ref<LineRenderer> lineRenderer;
    AnimatorRef animator;

    static void Describe(Description<SchematicPath>& self);

    void SetUnlock(bool unlock) { animator.SetBool("unlock", unlock); }
    void Hide() { animator.SetTrigger("hide"); }
    /// Lays the line through its points, where they now are.
    void UpdateLines();

private:
    void OnStart() override { UpdateLines(); }
};

}  // namespace Tarnwick
