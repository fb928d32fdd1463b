#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class FossilPiece;

/// Where a door wants a piece to lie.
struct PiecePlace {
    Ref<FossilPiece> piece;  ///< A template.
    Vec3 position;
    float yaw = 0;

    Quat Rotation() const { return FromEuler({0, yaw, 0}); }
    Vec3 ToOuter(Vec3 pointOfPiece) const { return position + Rotation() * pointOfPiece; }
};

/// Adds a sentence for each piece that digging could never yield, and for each two that are in each other's way.
void CheckPlaces(const std::vector<PiecePlace>& places, std::vector<std::string>& faults);

}  // namespace Tarnwick
