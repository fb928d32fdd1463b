#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// Puts its saved object on the list of lost items when that falls into a pit.
class LoseRecover : public Component, public ContactListener {
public:
    float pitDestroyDelay = 2;

    static void Describe(Description<LoseRecover>& self);

private:
    void OnTriggerEnter(Collider& other) override;

    bool isLost = false;
};

/// The lost and found: at each visit it brings back as many lost items as it has places for, the oldest first.
class SpawnGarbageItems : public Component {
public:
    std::vector<Ref<SceneObject>> spawnPositions;

    static void Describe(Description<SpawnGarbageItems>& self);

private:
    void OnStart() override { Run(BringBack()); }

    Sequence BringBack();
    /// False if there is no place left, or no such template.
    bool Spawn(const std::string& assetName);
};

}  // namespace Tarnwick
