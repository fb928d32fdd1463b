#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/base/description.h"

namespace Engine {

class Component;
class Resource;

/// The hooks that cost something even when empty. The recurring ones come first.
enum class Hook { Step, Frame, Animate, LateFrame, Overlay, Start, Moved };
inline constexpr size_t kRecurringHookCount = 5;

struct ComponentClass {
    const ClassInfo& (*describe)();
    std::unique_ptr<Component> (*create)();
    std::array<bool, 7> overridden;

    bool Has(Hook hook) const { return overridden[static_cast<size_t>(hook)]; }
};

struct ResourceClass {
    const ClassInfo& (*describe)();
    std::shared_ptr<Resource> (*create)();
    std::string_view folder;
};

template <class T>
const ComponentClass& ComponentClassOf();

template <class T>
const ResourceClass& ResourceClassOf() {
    static const ResourceClass type{ClassOf<T>, []() -> std::shared_ptr<Resource> { return std::make_shared<T>(); },
                                    T::kFolder};
    return type;
}

/// The one table from the names in content to classes.
struct ClassRegistry {
    static ClassRegistry& Get();

    bool Add(const std::type_info& name, const ComponentClass& type);
    bool Add(const std::type_info& name, const ResourceClass& type);

    std::map<std::string, const ComponentClass*, std::less<>> components;
    std::map<std::string, const ResourceClass*, std::less<>> resources;
};

}  // namespace Engine

/// Lets content name a component or resource class. In the class's source file, after its namespace has closed:
///
///     template class Registered<Tarnwick::Lamp>;
template <class T>
class Registered {
    static bool Register() {
        if constexpr (std::derived_from<T, Engine::Component>) {
            return Engine::ClassRegistry::Get().Add(typeid(T), Engine::ComponentClassOf<T>());
        } else {
            return Engine::ClassRegistry::Get().Add(typeid(T), Engine::ResourceClassOf<T>());
        }
    }

    static inline const bool done = Register();
};
