#pragma once

#include "engine/scene/asset.h"
#include "game/camera/cam_shake_params.h"

namespace Tarnwick {

/// When the roof gives way, and how fast and how violently it comes down.
struct CaveInParameters : Resource {
    int caveInsMax = 3;  ///< At once; further ones wait.
    // Shares of a zone that are still solid.
    float warnAtTreshold = 0.75f;
    float caveInThreshold = 0.4f;
    // Seconds.
    float caveInDelayStart = 1;
    float timeBetweenDrops = 0.1f;
    float pauseAfterCaveIn = 5;
    float timeBetweenCaveIns = 0.01f;  ///< Between two tiles of the super cave-in.

    CamShakeParams shakeCaveInWarning;
    CamShakeParams shakeCaveInStart;
    CamShakeParams shakeCaveInImpact;
    float warningDustHeight = 10;

    static void Describe(Description<CaveInParameters>& self);
};

}  // namespace Tarnwick
