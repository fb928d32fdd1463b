#pragma once

#include "game/core/singleton.h"

namespace Tarnwick {

/// Sets the rate of the physics step.
class PhysicsUpdateRate : public Component {
public:
    int updatesPerSecond = 60;

    static void Describe(Description<PhysicsUpdateRate>& self);

private:
    void OnStart() override { Time().SetStep(1.0f / std::max(1, updatesPerSecond)); }
};

/// Lets its object survive scene loads.
class DontDestroy : public Component {
private:
    void OnStart() override { Object().KeepAcrossLoads(); }
};

/// Marks the object that holds whatever a platform needs for the length of a run.
class AndroPlatformManager : public Singleton<AndroPlatformManager> {};

}  // namespace Tarnwick
