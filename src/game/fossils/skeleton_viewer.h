#pragma once

#include "game/fossils/skeleton_data.h"

namespace Tarnwick {

/// Lays a recorded skeleton out round itself, to be looked at only: its pieces neither move, nor take hold, nor are
/// saved with the level. A scene event hands it the record, often a schematic's by `withData`.
class SkeletonViewer : public Component {
public:
    static void Describe(Description<SkeletonViewer>& self);

    /// The pieces come to lie as the record has them, with their middle where the viewer stood when it was made.
    virtual void BuildSkeleton(const SkeletonData& skeletonData);

protected:
    void OnCreate() override;

private:
    void MakeTemp();
    /// One piece of the record, inert and in its recorded place, or none after a warning.
    Ref<SceneObject> LayOut(const FossilData& saved);

    Vec3 centroid;  ///< Of the last skeleton laid out, before it moved.
    Ref<SceneObject> temp;
};

}  // namespace Tarnwick
