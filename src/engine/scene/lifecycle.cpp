/*
 * Takes components from enrolment through their start and recurring hooks to destruction. Requests
 * are just queued, and RunStartHooks and CarryOutDestructions work the queues off, so hooks may
 * make new requests while a queue is being handled. References in the queues can go dead at any
 * time, so they are tested again right before use. The serial given by Enrol decides the order of
 * starting and of recurring hooks.
 */
#include "engine/scene/lifecycle.h"

namespace Engine {

void Lifecycle::Enrol(Component& component) {
    component.serial = ++lastSerial;
    index.Add(component, component.serial);
}

void Lifecycle::RequestStart(Component& component) {
    const auto& overridden = component.type->overridden;
    // The search covers the flags up to and including Start's, hence the 1. A component with none
    // of them set has nothing to wait for and isn't queued.
    const auto afterStartHook = overridden.begin() + static_cast<int>(Hook::Start) + 1;
    if (std::find(overridden.begin(), afterStartHook, true) != afterStartHook) waitingForStart.push_back(&component);
}

void Lifecycle::RunStartHooks() {
    for (auto& list : hooked) EraseDead(list);
    // An OnStart may create more components, and those are started in a further round of this same
    // call. Taking the queue out first keeps such additions away from the batch being walked.
    while (!waitingForStart.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(waitingForStart, {});
        EraseDead(batch);
        std::ranges::sort(batch, {}, [](const Ref<Component>& each) { return each->serial; });
        for (const Ref<Component>& each : batch) {
            // An earlier OnStart in the batch may have destroyed or disabled this one. If it isn't
            // live it leaves the queue, and needs another RequestStart to be started later.
            if (each && each->live && !each->started) Start(*each);
        }
    }
}

void Lifecycle::Start(Component& component) {
    component.started = true;
    for (size_t hook = 0; hook < kRecurringHookCount; ++hook) {
        if (!component.type->overridden[hook]) continue;
        // Steps back from the end over dead entries and higher serials: with 3, 7 and 9 in the
        // list, serial 5 goes in before 7. A late start thus still runs in order of creation.
        auto place = hooked[hook].end();
        while (place != hooked[hook].begin() && (!place[-1] || place[-1]->serial > component.serial)) --place;
        hooked[hook].insert(place, &component);
    }
    // A duplicate that destroyed itself at creation must not act as the real one.
    if (!component.Object().IsDying()) Guarded(&component, [&] { component.OnStart(); });
}

void Lifecycle::RunHooks(Hook hook) {
    // Indexed by the value of Hook, so the order here must match that of the enumeration.
    static constexpr std::array kMethods{&Component::OnStep, &Component::OnFrame, &Component::OnAnimate,
                                         &Component::OnLateFrame, &Component::OnOverlay};
    const auto method = kMethods[static_cast<size_t>(hook)];
    // The lists change only in RunStartHooks, so no hook may call that, or this loop would lose
    // its place. Dead entries stay until then and are passed over.
    for (const Ref<Component>& each : hooked[static_cast<size_t>(hook)]) {
        Component* component = each.Get();
        if (component && component->live) Guarded(component, [&] { (component->*method)(); });
    }
}

void Lifecycle::RequestDestruction(SceneObject& object, float delay) {
    if (delay > 0) {
        delayed.push_back({&object, Time().now + delay});
    } else {
        destructions.push_back(&object);
    }
}

void Lifecycle::CarryOutDestructions() {
    // A due object moves to `destructions` and leaves this list in one step. With a delay of 2.5
    // asked for at time 10, that is the first call at 12.5 or later.
    std::erase_if(delayed, [&](const DelayedDestruction& each) {
        if (each.object && each.at <= Time().now) destructions.push_back(each.object);
        return !each.object || each.at <= Time().now;
    });
    // Destruction hooks may ask for more, so rounds go on until both queues are empty.
    while (!removals.empty() || !destructions.empty()) {
        for (const Ref<Component>& component : std::exchange(removals, {})) {
            if (component) RemoveNow(*component);
        }
        DestroyNow(std::exchange(destructions, {}));
    }
    remains.clear();
}

void Lifecycle::RunDestructionHook(Component& component) {
    component.removed = true;
    // Clearing `created` makes OnDestroy run at most once, and not at all for a component that was
    // never created.
    if (std::exchange(component.created, false)) Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::RemoveNow(Component& component) {
    if (std::exchange(component.removed, true)) return;
    Component::Reconcile({&component});
    RunDestructionHook(component);
    component.Expire();

    auto& siblings = component.object->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Ownership moves to `remains` before the emptied slot is erased; erasing the slot outright
    // would free a component whose own method may have called this.
    remains.push_back(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        object->beingDestroyed = true;
        object->RefreshActivity();
    }
    // Each pass tests the references anew, since hooks in the one before may have destroyed some
    // of the objects.
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        for (const Ref<Component>& component : object->GetAllInChildren(Inactive::Include)) {
            if (component) RunDestructionHook(*component);
        }
    }
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->Detach();
    }
}

}  // namespace Engine
