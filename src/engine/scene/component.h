#pragma once

// The one header that a component needs.

#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/description.h"
#include "engine/base/event.h"
#include "engine/base/finally.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/clock.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sequence.h"

namespace Engine {

/// A behaviour or a property of a scene object. A class pays only for the hooks that it overrides.
class Component : public Referent {
public:
    ~Component() override;

    /// Once, inside the call that first makes the object active, even if the component is disabled. All creation hooks
    /// of a new tree or scene run before its first enable hook.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the beginning of the first frame that finds it enabled, and before any of the recurring hooks.
    virtual void OnStart() {}
    /// Every physics step, before the solver.
    virtual void OnStep() {}
    virtual void OnFrame() {}
    /// Every frame, after frame hooks and sequences. For what plays motion back: animators, particles.
    virtual void OnAnimate() {}
    virtual void OnLateFrame() {}
    virtual void OnOverlay() {}
    virtual void OnDisable() {}
    /// After the disable hook, if the creation hook has run.
    virtual void OnDestroy() {}

    /// The world pose has changed. Take a note only: read no pose here and change no hierarchy.
    virtual void OnMoved() {}
    /// The object or one of its ancestors has a new parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}
    /// An animator has written described fields.
    virtual void OnFieldsChanged() {}
    /// Content has filled in the fields, of a template too. A copy gets no such call.
    virtual void OnLoaded() {}
    /// When content is baked: adds a sentence for each thing that is wrong with the fields.
    virtual void CheckContent(std::vector<std::string>& /*faults*/) const {}

    SceneObject& Object() const { return *object; }
    const std::string& Name() const { return object->name; }
    Vec3 Position() const { return object->Position(); }
    std::string Label() const override;

    /// Another component of the same object.
    template <class T>
    Ref<T> Get() const {
        return object->Get<T>();
    }

    bool IsEnabled() const { return enabled; }
    bool IsActiveAndEnabled() const { return enabled && object->IsActive(); }
    void SetEnabled(bool value);
    /// Takes the component off its object at the end of the frame; bodies, joints and colliders go at once.
    void Remove();

    /// Runs the first step now. The sequence ends when the object is deactivated or destroyed, and is dropped unrun if
    /// the object is inactive or dying.
    SequenceHandle Run(Sequence sequence);
    void StopSequences();

    /// Subscribes until this component is next disabled. `handler` is a member function of this class, or callable.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        event.Subscribe(OwnerOf(handler), handler, EnabledSpell());
    }

    const ClassInfo& Class() const { return type->describe(); }
    /// What the fields and operations of `Class()` take as their instance.
    void* Instance() { return dynamic_cast<void*>(this); }
    /// Calls a described operation by name; false if there is none.
    bool Call(std::string_view operation, const Value& argument = {});

protected:
    Component() = default;
    virtual bool IsRemovedAtOnce() const { return false; }

private:
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class ObjectCopier;
    friend class SceneObject;
    friend class SceneService;

    /// Runs the hooks that bring each component in line with its own and its object's switches.
    static void Reconcile(const std::vector<Ref<Component>>& components);
    void ReconcileLife();
    void ReconcileSwitch();
    const Referent& EnabledSpell();

    template <class Member, class Owner>
    Owner* OwnerOf(Member Owner::*) {
        return static_cast<Owner*>(this);
    }
    template <class Callable>
    Component* OwnerOf(const Callable&) {
        return this;
    }

    SceneObject* object = nullptr;
    const ComponentClass* type = nullptr;
    uint64_t serial = 0;  ///< Rises with the order of creation.
    std::vector<std::shared_ptr<SequenceRun>> sequences;
    std::unique_ptr<Referent> enabledSpell;
    bool enabled = true;
    bool created = false;
    bool live = false;  ///< Between its enable hook and its disable hook.
    bool started = false;
    bool removed = false;
};

// An override that is private can't be named, and one that is public has another type.
#define ENGINE_OVERRIDES(T, hook)                                         \
    !requires {                                                           \
        requires std::same_as<decltype(&T::hook), void (Component::*)()>; \
    }

template <class T>
const ComponentClass& ComponentClassOf() {
    static const ComponentClass type{
        ClassOf<T>,
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        {ENGINE_OVERRIDES(T, OnStep), ENGINE_OVERRIDES(T, OnFrame), ENGINE_OVERRIDES(T, OnAnimate),
         ENGINE_OVERRIDES(T, OnLateFrame), ENGINE_OVERRIDES(T, OnOverlay), ENGINE_OVERRIDES(T, OnStart),
         ENGINE_OVERRIDES(T, OnMoved)},
    };
    return type;
}

#undef ENGINE_OVERRIDES

template <class T, class Prepare>
Ref<T> SceneObject::Add(Prepare prepare) {
    const Ref<T> component = &static_cast<T&>(AddDormant(ComponentClassOf<T>()));
    prepare(*component);
    Component::Reconcile({component});
    return component;
}

namespace Detail {
using ComponentTest = bool (*)(Component*);
std::vector<Component*> Search(const std::type_info& wanted, ComponentTest test, Inactive inactive, size_t most);

template <class T>
std::vector<Component*> Search(Inactive inactive, size_t most) {
    return Search(
        typeid(T), [](Component* each) { return dynamic_cast<T*>(each) != nullptr; }, inactive, most);
}
}  // namespace Detail

/// Every component of a class or interface in the loaded scenes and on kept objects, oldest first.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (Component* each : Detail::Search<T>(inactive, SIZE_MAX)) found.push_back(dynamic_cast<T*>(each));
    return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const std::vector<Component*> found = Detail::Search<T>(inactive, 1);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

}  // namespace Engine
