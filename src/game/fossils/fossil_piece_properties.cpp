/*
 * Names the saved fields of a piece's state, rejects values that no piece can have, and works out
 * from dirt and damage what share of its value a piece fetches.
 */
#include "game/fossils/fossil_piece_properties.h"

namespace Tarnwick {
namespace {

/// More hits or strokes than any piece takes.
constexpr float kAbsurd = 1000;

// Both bounds are included, and a value that is not a number fails both comparisons, so it is
// rejected.
bool IsWithin(float value, float low, float high) {
    return value >= low && value <= high;
}

// The fallback avoids a division by zero when there is no maximum.
float Share(float part, float whole, float ifNoWhole) {
    return whole > 0 ? Clamp01(part / whole) : ifNoWhole;
}

}  // namespace

void FossilPieceProperties::Describe(Description<FossilPieceProperties>& self) {
    self.Field("currentDurability", &FossilPieceProperties::currentDurability);
    self.Field("maxDurability", &FossilPieceProperties::maxDurability);
    self.Field("currentDirtiness", &FossilPieceProperties::currentDirtiness);
    self.Field("maxDirtiness", &FossilPieceProperties::maxDirtiness);
    self.Field("mossAmount", &FossilPieceProperties::mossAmount);
    self.Field("initilized", &FossilPieceProperties::initilized);
    self.Field("worldType", &FossilPieceProperties::worldType);
}

// Each current value is the lower bound of its maximum, so it can't exceed it. A piece with no
// durability left is refused too.
bool FossilPieceProperties::IsUsable() const {
    return currentDurability > 0 && IsWithin(maxDurability, currentDurability, kAbsurd) &&  //
           maxDirtiness > 0 && currentDirtiness >= 0 && IsWithin(maxDirtiness, currentDirtiness, kAbsurd) &&
           IsWithin(mossAmount, -1, 2) && worldType >= World::Lab && worldType <= World::Abyss;
}

// Cleanness and durability count half each. One of 3 layers of dirt and 2 of 3 durability give
// (0.67 + 0.67) / 2 = 0.67. Without maximums a piece counts as clean and whole.
float FossilPieceProperties::Condition() const {
    return ((1 - Share(currentDirtiness, maxDirtiness, 0)) + Share(currentDurability, maxDurability, 1)) * 0.5f;
}

}  // namespace Tarnwick
