#pragma once

// What players and the cave can do to things. A component implements those that apply to it.

#include "game/core/prelude.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

enum class DigResult { CannotDig, DigSuccess, Bounce };

class ICanDig {
public:
    virtual ~ICanDig() = default;
    virtual float GetDurability() const = 0;
    /// The strength of the digger's rumble.
    virtual float GetVibration() const = 0;
    /// A power of 0 only asks what a dig would do.
    virtual DigResult OnDig(float digPower) = 0;
};

class ICanDrag {
public:
    virtual ~ICanDrag() = default;
    virtual bool BeingUsedByPlayer() const = 0;
    /// One that accepts calls the player's `OnDragStart` before it returns.
    virtual bool OnGrab(Ref<PlayerBehaviour> player) = 0;
    virtual void OnRelease(Ref<PlayerBehaviour> player) = 0;
    virtual void OnLockRotation() = 0;
    virtual void OnLockPosition() = 0;
    virtual void OnLockReset() = 0;
    /// The point that a player who stands at `from` faces while dragging.
    virtual Vec3 GetLookTarget(Vec3 from) const = 0;
};

class ICanCarry {
public:
    virtual ~ICanCarry() = default;
    virtual Ref<SceneObject> GetSceneObject() = 0;
    virtual Ref<Collider> GetCollider() = 0;
    virtual bool OnPickup(Ref<PlayerBehaviour> player) = 0;
    virtual void OnCarry(Ref<PlayerBehaviour> player) = 0;
    virtual void OnDrop(Ref<PlayerBehaviour> player) = 0;
};

/// Each operation tells whether the thing took the press. A thing without a special action refuses its presses.
class ICanUse {
public:
    virtual ~ICanUse() = default;
    virtual bool OnUse(Ref<PlayerBehaviour> player) = 0;
    virtual bool OnSpecialDown(Ref<PlayerBehaviour> /*player*/) { return false; }
    virtual bool OnSpecialHold(Ref<PlayerBehaviour> /*player*/) { return false; }
    virtual bool OnSpecialUp(Ref<PlayerBehaviour> /*player*/) { return false; }
};

/// Reacts when a player comes to face it, and turns away.
class ICanTouch {
public:
    virtual ~ICanTouch() = default;
    virtual void OnTouchStart(Ref<PlayerBehaviour> player) = 0;
    virtual void OnTouchEnd(Ref<PlayerBehaviour> player) = 0;
};

class ICanSweep {
public:
    virtual ~ICanSweep() = default;
    /// A stroke of the player's brush.
    virtual bool OnUse(Ref<PlayerBehaviour> player) = 0;
};

class ICanCrush {
public:
    virtual ~ICanCrush() = default;
    /// A falling tile has landed on it.
    virtual bool OnCrush() = 0;
};

class ICanDamage {
public:
    virtual ~ICanDamage() = default;
    /// Tells whether the hit counted.
    virtual bool OnDamage(float amount, Ref<SceneObject> damager) = 0;
    virtual void OnBreak() = 0;
};

class ICanFall {
public:
    virtual ~ICanFall() = default;
    /// It has entered a pit.
    virtual void OnFall() = 0;
};

}  // namespace Tarnwick
