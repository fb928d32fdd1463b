/*
 * Ties a clip's track to what it drives in the scene and moves values to and fro as four numbers.
 * Find settles what the target is: a property of the node, a field of a component, the component's
 * enabled flag, or a value that it knows by name. Read and Write follow that choice without
 * checking it again, so they are for targets that Find returned.
 */
#include "engine/animation/track_target.h"

#include "engine/scene/named_values.h"

namespace Engine {
namespace {

template <class T>
Vec4 ToNumbers(const T& value) {
    if constexpr (std::same_as<T, Color>) {
        return value.Channels();
    } else if constexpr (std::is_arithmetic_v<T>) {
        // A single number fills all four places, so `true` becomes (1, 1, 1, 1); a vector leaves
        // the places it lacks at 0.
        return Vec4(static_cast<float>(value));
    } else {
        Vec4 numbers(0);
        for (int axis = 0; axis < T::length(); ++axis) numbers[axis] = value[axis];
        return numbers;
    }
}

template <class T>
T FromNumbers(Vec4 numbers) {
    if constexpr (std::same_as<T, Color>) {
        return Color::From(numbers);
    } else if constexpr (std::is_integral_v<T>) {
        // Rounds instead of cutting off, so 2.7 becomes 3. It serves bool as well: 0.7 is true and
        // 0.3 false.
        return static_cast<T>(RoundToInt(numbers.x));
    } else if constexpr (std::same_as<T, float>) {
        return numbers.x;
    } else {
        return T(numbers);
    }
}

constexpr std::string_view kEnabled = "enabled";

}  // namespace

// Tries the types in turn until one fits the field, and runs the action on that one alone. False
// means that the field has none of these types and the action did not run.
template <class Action>
bool TrackTarget::WithField(Action action) const {
    const auto attempt = [&](auto* value) {
        if (value) action(*value);
        return value != nullptr;
    };
    void* const at = component->Instance();
    return attempt(field->In<float>(at)) || attempt(field->In<Color>(at)) || attempt(field->In<Vec2>(at)) ||
           attempt(field->In<Vec3>(at)) || attempt(field->In<Vec4>(at)) || attempt(field->In<bool>(at)) ||
           attempt(field->In<int>(at));
}

std::optional<TrackTarget> TrackTarget::Find(SceneObject& root, const Clip::Track& track) {
    TrackTarget target;
    target.property = track.property;
    target.node = FindNode(root, track.node);
    if (!target.node) return std::nullopt;
    if (track.property != Clip::Property::Field) return target;

    for (const Ref<Component>& component : target.node->GetAll()) {
        if (component->Class().name != track.component) continue;
        target.component = component;
        target.field = component->Class().FindField(track.field);
        // The empty action only asks whether the field's type can be animated.
        if (target.field) return target.WithField([](auto&) {}) ? std::optional(target) : std::nullopt;
        // Set only when the class has no field of this name, so a field called "enabled" goes
        // before the component's own flag.
        target.valueName = track.field;
        const auto named = component.As<NamedValues>();
        // If this component doesn't know the name, the search goes on, as another of the same
        // class may.
        if (track.field == kEnabled || (named && named->NamedValue(track.field))) return target;
    }
    return std::nullopt;
}

Vec4 TrackTarget::Read() const {
    switch (property) {
        case Clip::Property::Position: return ToNumbers(node->LocalPosition());
        case Clip::Property::Rotation: return Pack(node->LocalRotation());
        case Clip::Property::Scale: return ToNumbers(node->LocalScale());
        case Clip::Property::Active: return ToNumbers(node->IsActiveSelf());
        case Clip::Property::Field: break;
    }
    // Must come before the test of `field`, which is null for the enabled flag too.
    if (valueName == kEnabled) return ToNumbers(component->IsEnabled());
    Vec4 numbers(0);
    // Find accepted a target without a field only if the component has NamedValues, so the cast
    // holds here.
    if (!field) return component.As<NamedValues>()->NamedValue(valueName).value_or(numbers);
    WithField([&](const auto& value) { numbers = ToNumbers(value); });
    return numbers;
}

void TrackTarget::Write(Vec4 value) const {
    // Four numbers equal to the present ones set nothing and send no OnFieldsChanged.
    if (value == Read()) return;
    switch (property) {
        case Clip::Property::Position: return node->SetLocalPosition(Vec3(value));
        case Clip::Property::Rotation: return node->SetLocalRotation(Unpack(value));
        case Clip::Property::Scale: return node->SetLocalScale(Vec3(value));
        case Clip::Property::Active: return node->SetActive(FromNumbers<bool>(value));
        case Clip::Property::Field: break;
    }
    if (valueName == kEnabled) return component->SetEnabled(FromNumbers<bool>(value));
    if (!field) return component.As<NamedValues>()->SetNamedValue(valueName, value);
    // Writes straight into the component's memory, past any setter, which is why the component is
    // told afterwards.
    WithField([&]<class T>(T& target) { target = FromNumbers<T>(value); });
    component->OnFieldsChanged();
}

}  // namespace Engine
