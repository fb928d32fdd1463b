#include "engine/scene/class_registry.h"

#include <stdexcept>

namespace Engine {
namespace {

template <class Table, class Class>
bool AddOnce(Table& table, const std::type_info& name, const Class& type) {
    if (!table.emplace(NameOf(name), &type).second) throw std::logic_error("Two classes are named " + NameOf(name));
    return true;
}

}  // namespace

ClassRegistry& ClassRegistry::Get() {
    static ClassRegistry registry;
    return registry;
}

bool ClassRegistry::Add(const std::type_info& name, const ComponentClass& type) {
    return AddOnce(components, name, type);
}

bool ClassRegistry::Add(const std::type_info& name, const ResourceClass& type) {
    return AddOnce(resources, name, type);
}

}  // namespace Engine
