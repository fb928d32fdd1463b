#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class GiantFossil;
class GiantFossilSchematic;

/// The place of one giant piece in the final level's skeleton, at the pose the piece must take. A piece brought
/// roughly there and let go is pulled in; close enough, it locks in for good. A holder waits until the holders it
/// depends on have their pieces, so the skeleton goes together in order.
class GiantFossilHolder : public Component {
public:
    Ref<GiantFossil> myGiantFossil;
    Ref<GiantFossilSchematic> mySchematic;
    std::vector<Ref<GiantFossilHolder>> dependencies;
    bool isRunning = true;

    // Distances are squared, in square units; angles in degrees.
    float finalAlignDist = 1;
    float finalAlignAngle = 3;
    float snapAlignDist = 2;
    float snapAlignAngle = 22;
    float snapSpeed = 10;  ///< Share of the way per second.

    bool inAlignment = false;
    bool inSnapRange = false;
    float alignDist = 10000000;
    float alignAngle = 10000000;

    static void Describe(Description<GiantFossilHolder>& self);

    /// True when every holder it depends on has its piece.
    bool DependenciesComplete() const;
    void Initialize(Ref<GiantFossil> giantFossil);

private:
    void OnFrame() override;
    void CheckContent(std::vector<std::string>& faults) const override;

    void PullIn();
};

}  // namespace Tarnwick
