#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// The arm length and pitch that a place prefers.
struct FocusData {
    Vec3 center;
    float distance = 5;
    float angle = 30;
    bool affectDistance = true;
    bool affectAngle = true;

    FocusData() = default;
    /// A value of 0 leaves that side of the view alone.
    FocusData(Vec3 center, float angle, float distance)
        : center(center), distance(distance), angle(angle), affectDistance(distance > 0), affectAngle(angle > 0) {}

    static void Describe(Description<FocusData>& self);
};

/// Base of the places that bend the following camera towards a view of their own. Those that overlap are averaged.
class FocusSource : public Component {
public:
    FocusData myFocusRegion;
    bool isActivated = false;

    static void Describe(Description<FocusSource>& self);

    void OnPlayerEnter();
    void OnPlayerExit();
    const FocusData& GetFocusRegion() const { return myFocusRegion; }
};

}  // namespace Tarnwick
