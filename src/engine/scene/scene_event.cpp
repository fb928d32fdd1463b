/*
 * Content's list of calls is checked once on load and then carried out each time the event is
 * raised. Reading turns each entry into a receiver, an operation and an argument, and tries the
 * argument so that mistakes are reported with their place in content. Raising makes the calls in
 * list order and then tells the subscribers. Copies take over the calls alone, and remapping then
 * turns their targets to the copied objects.
 */
#include "engine/scene/scene_event.h"

#include "engine/scene/component.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_reader.h"

namespace Engine {
namespace {

// This and `SetEnabled` are matched by name and carried out directly, so no component has to
// describe them as operations.
constexpr std::string_view kSetActive = "SetActive";
constexpr std::string_view kSetEnabled = "SetEnabled";

/// A call as content writes it.
struct Binding {
    Ref<SceneObject> target;
    std::string call;
    // During the check this may also hold the data's value or the sample.
    Value with;
    Value withData;

    static void Describe(Description<Binding>& binding) {
        binding.Field("target", &Binding::target);
        binding.Field("call", &Binding::call);
        binding.Field("with", &Binding::with);
        binding.Field("withData", &Binding::withData);
    }

    // "Light.SetEnabled" gives "SetEnabled". Without a dot, `npos + 1` wraps to 0 and the whole
    // call is kept.
    std::string Operation() const { return call.substr(call.find('.') + 1); }

    /// Also tries the argument.
    Ref<Referent> FindReceiver(Reader& reader) const {
        const std::string operation = Operation();
        if (bool flag = false; operation == kSetActive || operation == kSetEnabled) ReadValue(flag, with, reader);
        if (call == kSetActive) return target;
        for (const Ref<Component>& component : target->GetAll()) {
            // A bare name fits any component, so the first that has the operation wins;
            // "Light.Open" needs a class named exactly "Light".
            if (call != operation && call != component->Class().name + "." + operation) continue;
            if (operation == kSetEnabled) return component;
            if (const OperationInfo* found = component->Class().FindOperation(operation)) {
                found->call(nullptr, with, reader);
                return component;
            }
        }
        return {};
    }
};

}  // namespace

SceneEvent& SceneEvent::operator=(const SceneEvent& other) {
    calls = other.calls;
    return *this;
}

void SceneEvent::Raise() const {
    MakeCalls({});
    Event::Raise();
}

void SceneEvent::MakeCalls(const Value& given) const {
    for (const Call& call : calls) {
        // The call's own argument wins: if 5 is given, a call with 2 gets 2 and one without gets
        // 5. Data, read below, replaces either.
        Value argument = call.argument.IsNull() && !given.IsNull() ? given : call.argument;
        if (!call.data.IsNull()) {
            SceneReader reader;
            argument = Resources().DataValue(call.data, reader);
            reader.LogProblems();
        }
        if (const auto object = call.target.As<SceneObject>()) {
            object->SetActive(argument.AsBool());
        } else if (const auto component = call.target.As<Component>(); component && call.operation == kSetEnabled) {
            component->SetEnabled(argument.AsBool());
        } else if (component) {
            component->Call(call.operation, argument);
        }
    }
}

void Codec<SceneEvent>::Read(SceneEvent& event, const Value& value, Reader& reader, const Value& sample) {
    if (!value.IsList()) return reader.Expected(value, "a list of calls");
    event.calls.clear();
    for (const Value& item : value.Items()) {
        Binding binding;
        ReadValue(binding, item, reader);
        if (!item.Find("target")) reader.Report(item, "This call needs a target.");
        if (!binding.target) continue;
        // The data as it is now, to check that the operation can take it.
        if (!binding.withData.IsNull()) {
            // Counted so that only problems with this entry's data drop it, not those of earlier
            // entries.
            const size_t problemsBefore = reader.problems.size();
            if (!binding.with.IsNull()) reader.Report(item, "A call takes 'with' or 'withData', not both.");
            binding.with = Resources().DataValue(binding.withData, reader);
            if (reader.problems.size() != problemsBefore) continue;
            // Later reports should point at the event's entry, not into the data asset.
            binding.with.place = binding.withData.place;
        }
        const bool takesSample = binding.with.IsNull() && !sample.IsNull();
        if (takesSample) binding.with = sample;
        if (!binding.with.place.file) binding.with.place = item.place;
        if (const Ref<Referent> receiver = binding.FindReceiver(reader)) {
            // A sample or data value served only for the check. If the sample 0 were kept, raising
            // 7 would still pass 0; left empty, the argument is filled in by `MakeCalls`.
            event.calls.push_back({receiver, binding.Operation(),
                                   takesSample || !binding.withData.IsNull() ? Value() : binding.with,
                                   binding.withData});
        } else {
            reader.Report(item,
                          fmt::format("Nothing on '{}' has an operation '{}'.", binding.target->name, binding.call));
        }
    }
}

void Codec<SceneEvent>::Remap(SceneEvent& event, const CopyMap& copies) {
    for (SceneEvent::Call& call : event.calls) {
        // Targets outside the copied objects have no copy and stay as they are.
        if (Referent* copy = copies.CopyOf(call.target.Id())) call.target = copy;
    }
}

}  // namespace Engine
