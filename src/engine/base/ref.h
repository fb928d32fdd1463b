#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

/// Names one referent for good: the slot is used again, the generation never.
struct Identity {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool operator==(const Identity&) const = default;
};

/// Base of everything that a `Ref` can point at and that can own a subscription. Main thread only.
class Referent {
public:
    Referent();
    virtual ~Referent() { Expire(); }
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

    Identity Id() const { return identity; }
    /// How the log calls this thing.
    virtual std::string Label() const;

    static Referent* WithId(Identity id) {
        return id.slot != 0 && slots[id.slot].generation == id.generation ? slots[id.slot].referent : nullptr;
    }

protected:
    /// Makes every reference read as none, ahead of the destructor.
    void Expire();

private:
    struct Slot {
        Referent* referent = nullptr;
        uint32_t generation = 0;
        uint32_t nextFree = 0;
    };

    static std::vector<Slot> slots;
    static uint32_t firstFree;
    Identity identity;
};

/// Thrown by the use of a reference that is none. Only `Guarded` catches it.
struct DeadReference {
    bool wasSet;
};

[[noreturn]] void ThrowDeadReference(bool wasSet);
void ReportDeadReference(const DeadReference& fault, const Referent* user);

/// Runs one hook, handler or sequence step. If it uses a dead reference, logs that and returns false.
template <class Action>
bool Guarded(const Referent* user, Action&& action) {
    const Identity id = user ? user->Id() : Identity{};
    try {
        action();
        return true;
    } catch (const DeadReference& fault) {
        ReportDeadReference(fault, Referent::WithId(id));
        return false;
    }
}

/// A weak reference. It reads as none once its target is destroyed, and still compares by identity.
/// `T` may be an interface that the target implements, and may be incomplete where the reference is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : pointer(target) {
        if constexpr (std::derived_from<U, Referent>) {
            if (target) identity = target->Id();
        } else if (const auto* referent = dynamic_cast<const Referent*>(target)) {
            identity = referent->Id();
        }
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : pointer(other.Get()), identity(other.Id()) {}

    T* Get() const { return Referent::WithId(identity) ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Referent::WithId(identity)) ThrowDeadReference(identity.slot != 0);
        return *pointer;
    }

    /// The same target as another of its classes or interfaces, or none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Identity Id() const { return identity; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return identity == other.Id();
    }
    template <class U>
    bool operator==(U* other) const {
        return other ? identity == Ref<U>(other).Id() : !*this;
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* pointer = nullptr;
    Identity identity;
};

/// Drops the entries that are none.
template <class T>
void EraseDead(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

}  // namespace Engine
