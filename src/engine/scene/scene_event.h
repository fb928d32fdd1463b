#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// An event whose calls a scene or template lists. They run before the handlers that code has subscribed.
///
///     onOpened: [
///       { target: Gate  call: Open }                           // the first component that has the operation
///       { target: Lamp  call: Light.SetEnabled  with: true }   // the component of that class
///       { target: Sign  call: SetActive  with: false }         // the object itself
///       { target: Case  call: Fill  withData: Stock.contents }   // a data asset's field, as it is at the time
///     ]
class SceneEvent : public Event<> {
public:
    SceneEvent() = default;
    /// A copy has the calls of its source but not its subscribers.
    SceneEvent(const SceneEvent& other) : Event(), calls(other.calls) {}
    SceneEvent& operator=(const SceneEvent& other);

    void Raise() const;

private:
    friend struct Codec<SceneEvent>;
    template <class T>
    friend class SceneEventOf;

    struct Call {
        Ref<Referent> target;  ///< An object or a component.
        std::string operation;
        Value argument;
        Value data;  ///< Names a data asset or a field of one, which is read at each call and taken as the argument.
    };

    /// Calls without an argument of their own get `given`.
    void MakeCalls(const Value& given) const;

    std::vector<Call> calls;
};

template <>
struct Codec<SceneEvent> {
    /// `sample` is like what the event will hand to calls that have no `with`.
    static void Read(SceneEvent& event, const Value& value, Reader& reader, const Value& sample = {});
    static void Remap(SceneEvent& event, const CopyMap& copies);
};

/// A scene event that tells a value: to its subscribers, and to the calls that have no `with`.
template <class T>
class SceneEventOf : public Event<T> {
public:
    SceneEventOf() = default;
    SceneEventOf(const SceneEventOf& other) : Event<T>(), listed(other.listed) {}
    SceneEventOf& operator=(const SceneEventOf& other) {
        listed = other.listed;
        return *this;
    }

    void Raise(T value) const {
        listed.MakeCalls(ToValue(value));
        Event<T>::Raise(value);
    }

private:
    friend struct Codec<SceneEventOf>;

    SceneEvent listed;
};

template <class T>
struct Codec<SceneEventOf<T>> {
    static void Read(SceneEventOf<T>& event, const Value& value, Reader& reader) {
        Codec<SceneEvent>::Read(event.listed, value, reader, ToValue(T{}));
    }
    static void Remap(SceneEventOf<T>& event, const CopyMap& copies) { RemapReferences(event.listed, copies); }
};

}  // namespace Engine
