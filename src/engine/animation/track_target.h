#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace Engine {

/// The one value in a scene that a track drives, read and written as four numbers.
class TrackTarget {
public:
    /// None if the node, the component or the field is missing, or the field is not made of numbers.
    static std::optional<TrackTarget> Find(SceneObject& root, const Clip::Track& track);

    bool operator==(const TrackTarget&) const = default;
    bool Exists() const { return property == Clip::Property::Field ? bool(component) : bool(node); }
    bool IsRotation() const { return property == Clip::Property::Rotation; }

    Vec4 Read() const;
    void Write(Vec4 value) const;

    static Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
    static Quat Unpack(Vec4 numbers) { return {numbers.w, numbers.x, numbers.y, numbers.z}; }

private:
    /// Calls `action` with the described field, if it has a type that can be driven.
    template <class Action>
    bool WithField(Action action) const;

    Clip::Property property = Clip::Property::Field;
    Ref<SceneObject> node;
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    std::string valueName;  ///< Where the component has no such field but offers a named value.
};

}  // namespace Engine
