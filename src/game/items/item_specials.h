#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// A device that does its trick when a scene calls on it.
class ISpecial {
public:
    virtual ~ISpecial() = default;
    virtual void OnCall() = 0;
    virtual Sequence OnExecute() = 0;
};

/// Puts a fresh item beside itself when it is called, unless it has only just done so.
class ItemSpecial : public Component, public ISpecial {
public:
    float cooldown = 1;  ///< Seconds.

    static void Describe(Description<ItemSpecial>& self);

    void OnCall() override;
    Sequence OnExecute() override;

protected:
    virtual void Spawn() = 0;

private:
    float lastTime = 0;
};

/// Looks for a free spot within a cell of itself, and gives up if it finds none.
class ScatteringSpecial : public ItemSpecial {
public:
    int attemptLimit = 20;
    float checkRadius = 0.3f;

    static void Describe(Description<ScatteringSpecial>& self);

protected:
    void SpawnClearOf(LayerMask obstacles, Ref<SceneObject> item, float height) const;
};

class SpecialBarrel : public ScatteringSpecial {
public:
    Ref<SceneObject> barrelPrefab;
    LayerMask blastMask;  ///< What it is never put on.

    static void Describe(Description<SpecialBarrel>& self);

private:
    void Spawn() override { SpawnClearOf(blastMask, barrelPrefab, 0); }
};

class SpecialLamp : public ScatteringSpecial {
public:
    Ref<SceneObject> lampPrefab;
    LayerMask placementMask;  ///< What it is never put on.

    static void Describe(Description<SpecialLamp>& self);

private:
    void Spawn() override;
};

/// Puts its stick on its own cell, whatever lies there.
class SpecialDynamite : public ItemSpecial {
public:
    Ref<SceneObject> dynamitePrefab;

    static void Describe(Description<SpecialDynamite>& self);

private:
    void Spawn() override;
};

/// Puts its support on the floor of its own cell, whatever lies there.
class SpecialSupport : public ItemSpecial {
public:
    Ref<SceneObject> supportPrefab;

    static void Describe(Description<SpecialSupport>& self);

private:
    void Spawn() override;
};

}  // namespace Tarnwick
