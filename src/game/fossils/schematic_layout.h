#pragma once

#include "game/fossils/piece_place.h"

namespace Engine {
class MeshRenderer;
}

namespace Tarnwick {

class SchematicDoorTemplate;

/// Draws a door's outlines from a list of pieces, joined as they would snap together, on a slab made to fit. The slab
/// hangs south from this object, which is the middle of its north edge.
class SchematicLayout : public Component {
public:
    /// The first lies unturned. Each further one takes the first open connector of the latest piece that has one,
    /// turning as little as it can; so list a limb to its end before the next limb.
    std::vector<Ref<FossilPiece>> pieces;
    Ref<SchematicDoorTemplate> outlinePrefab;
    Ref<MeshRenderer> slab;  ///< A unit square, lying flat.
    float margin = 0.5f;     ///< Of bare slab round the outlines.

    static void Describe(Description<SchematicLayout>& self);

    /// In the world. Pieces from the first that finds no connector onwards are left out.
    std::vector<PiecePlace> Places() const;

private:
    void OnCreate() override;
    void CheckContent(std::vector<std::string>& faults) const override;

    Vec3 SlabSize() const;
};

}  // namespace Tarnwick
