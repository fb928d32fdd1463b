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

    struct Call {
        Ref<Referent> target;  ///< An object or a component.
        std::string operation;
        Value argument;
    };

    std::vector<Call> calls;
};

template <>
struct Codec<SceneEvent> {
    static void Read(SceneEvent& event, const Value& value, Reader& reader);
    static void Remap(SceneEvent& event, const CopyMap& copies);
};

}  // namespace Engine
