#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace Engine {

/// Base of what objects share by name: data assets, meshes, materials, animators. Each world has its own instances.
///
/// A described subclass is read from "<kFolder>/<name>.json", where `base:` names another that it builds on and
/// `class:` names a registered subclass. One that has a `static std::shared_ptr<T> Load(std::string_view name)` loads
/// itself instead.
class Resource {
public:
    static constexpr std::string_view kFolder = "data";

    Resource() = default;
    Resource(const Resource&) = default;
    Resource& operator=(const Resource&) = default;
    virtual ~Resource() = default;

    /// Content has filled in the fields.
    virtual void OnLoaded() {}
    /// When content is baked: adds a sentence for each thing that is wrong with the fields.
    virtual void CheckContent(std::vector<std::string>& /*faults*/) const {}

    std::string name;
};

/// Shared ownership of a resource. Like a `Ref`, using one that is none abandons the hook instead of crashing.
/// Content gives the resource's name, or the fields of a nameless one in braces.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    template <class U>
    Asset(std::shared_ptr<U> shared) : shared(std::move(shared)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Asset(const Asset<U>& other) : shared(other.Shared()) {}

    template <class... Args>
    static Asset Make(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }

    T* Get() const { return shared.get(); }
    const std::shared_ptr<T>& Shared() const { return shared; }
    explicit operator bool() const { return shared != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!shared) ThrowDeadReference(false);
        return *shared;
    }

    template <class U>
    Asset<U> As() const {
        return std::dynamic_pointer_cast<U>(shared);
    }

    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<T> shared;
};

}  // namespace Engine
