#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace Engine {

Component::~Component() = default;

std::string Component::Label() const {
    return object ? fmt::format("{} on '{}'", Referent::Label(), Name()) : Referent::Label();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    ReconcileSwitch();
}

void Component::Remove() {
    Lifecycle& lifecycle = World::Current().Get<Lifecycle>();
    IsRemovedAtOnce() ? lifecycle.RemoveNow(*this) : lifecycle.RequestRemoval(*this);
}

void Component::Reconcile(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        if (component) component->ReconcileLife();
    }
    for (const Ref<Component>& component : components) {
        if (component) component->ReconcileSwitch();
    }
}

void Component::ReconcileLife() {
    if (removed || !object->IsActive()) {
        StopSequences();
    } else if (!std::exchange(created, true)) {
        Guarded(this, [this] { OnCreate(); });
    }
}

void Component::ReconcileSwitch() {
    const bool shouldBeLive = created && !removed && IsActiveAndEnabled();
    if (std::exchange(live, shouldBeLive) == shouldBeLive) return;
    if (shouldBeLive) {
        if (!started) World::Current().Get<Lifecycle>().RequestStart(*this);
        Guarded(this, [this] { OnEnable(); });
    } else {
        enabledSpell.reset();
        Guarded(this, [this] { OnDisable(); });
    }
}

const Referent& Component::EnabledSpell() {
    if (!enabledSpell) enabledSpell = std::make_unique<Referent>();
    return *enabledSpell;
}

SequenceHandle Component::Run(Sequence sequence) {
    if (removed || !object->IsActive() || object->IsDying()) return {};
    std::erase_if(sequences, [](const auto& run) { return run->HasEnded(); });
    const auto run = sequences.emplace_back(std::make_shared<SequenceRun>(Id()));
    run->Enter(std::move(sequence));
    run->Resume();
    return SequenceHandle(run);
}

void Component::StopSequences() {
    for (const auto& run : std::exchange(sequences, {})) run->Stop();
}

bool Component::Call(std::string_view operation, const Value& argument) {
    const OperationInfo* found = Class().FindOperation(operation);
    if (!found) return false;
    SceneReader reader(object);
    Guarded(this, [&] { found->call(Instance(), argument, reader); });
    reader.LogProblems();
    return true;
}

std::vector<Component*> Detail::Search(const std::type_info& wanted, ComponentTest test, Inactive inactive,
                                       size_t most) {
    return World::Current().Get<Lifecycle>().Index().Search(wanted, test, inactive, most);
}

}  // namespace Engine
