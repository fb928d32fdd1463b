/*
 * Keeps the table behind weak references, where freed slots form a list through `nextFree`, with 0
 * as its end.
 */
#include "engine/base/ref.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace Engine {

// Initialised before any code runs, so even static objects can register.
constinit std::vector<Referent::Slot> Referent::slots;
constinit uint32_t Referent::firstFree = 0;

Referent::Referent() {
    if (slots.empty()) slots.emplace_back();  // Slot 0 stands for none.
    if (firstFree == 0) {
        firstFree = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& slot = slots[firstFree];
    identity = {firstFree, slot.generation};
    slot.referent = this;
    firstFree = slot.nextFree;
}

void Referent::Expire() {
    // Makes a second call harmless, as when the destructor follows an early one.
    if (!WithId(identity)) return;
    // The raised generation makes every identity handed out for this slot stale.
    slots[identity.slot] = {nullptr, identity.generation + 1, firstFree};
    firstFree = identity.slot;
}

std::string Referent::Label() const {
    return NameOf(typeid(*this));
}

void ThrowDeadReference(bool wasSet) {
    throw DeadReference{wasSet};
}

void ReportDeadReference(const DeadReference& fault, const Referent* user) {
    Log::Error("{} used a reference {}.", user ? user->Label() : "Something",
               fault.wasSet ? "to something destroyed" : "that is not set");
}

}  // namespace Engine
