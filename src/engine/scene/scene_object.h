#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/base/value.h"
#include "engine/scene/layers.h"

namespace Engine {

class Component;
class Scene;
struct ComponentClass;

enum class Inactive { Skip, Include };
enum class Keep { WorldPose, LocalPose };

/// A named place in a scene with components and children. It is its own transform.
class SceneObject final : public Referent {
public:
    /// An empty, active object: below the parent, or a root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    std::string name;
    std::string tag;

    std::string Label() const override { return name; }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);

    // Activity and life

    /// Switched on, like all its ancestors, in a loaded scene.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);
    bool IsTemplate() const;
    /// At the end of the frame, or of the one in which the delay of game time has passed, with the children it has
    /// then.
    void Destroy(float delay = 0);
    /// It, or an ancestor, will be destroyed at the end of this frame.
    bool IsDying() const;
    /// It, or an ancestor, will be destroyed: at the end of this frame, or once a delay has passed.
    bool WillBeDestroyed() const;
    /// Lets a root survive scene loads; on a child it takes effect when the child becomes a root.
    void KeepAcrossLoads();
    Ref<Scene> GetScene() const;

    // Hierarchy

    Ref<SceneObject> Parent() const { return parent; }
    Ref<SceneObject> Root();
    /// None makes it a root.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    /// On a canvas, that draws it behind the others.
    void MakeFirstSibling();
    bool IsWithin(const SceneObject& ancestorOrSelf) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// None for an index out of range.
    Ref<SceneObject> Child(int index) const;
    /// A copy, so it may be walked while the hierarchy changes.
    std::vector<Ref<SceneObject>> Children() const;
    /// A child by name, or further down by a path such as "Body/Head".
    Ref<SceneObject> Find(std::string_view path) const;
    /// The shallowest descendant of that name.
    Ref<SceneObject> FindBelow(std::string_view wantedName) const;

    // Transform

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value) { SetLocalPose(value, localRotation, localScale); }
    void SetLocalRotation(Quat value) { SetLocalPose(localPosition, value, localScale); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value) { SetLocalPose(localPosition, localRotation, value); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The scale along its own axes, as near as one vector can tell it.
    Vec3 WorldScale() const;
    const Mat4& Matrix() const { return WorldPose().matrix; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    /// Turns +z to the point; nothing happens when it stands on it.
    void LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(Matrix() * Vec4(localPoint, 1)); }
    /// An axis of scale 0 gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Components. `T` may be a base class or an interface.

    /// `prepare` sets fields before the creation hook runs.
    template <class T, class Prepare = void (*)(T&)>
    Ref<T> Add(Prepare prepare = [](T&) {});
    template <class T>
    Ref<T> GetOrAdd();
    template <class T = Component>
    Ref<T> Get() const;
    template <class T = Component>
    std::vector<Ref<T>> GetAll() const;
    /// On this object or the nearest ancestor.
    template <class T>
    Ref<T> GetInParents() const;
    /// On this object or, depth first, below it.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T = Component>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;

    /// Calls the operation of that name on every component that describes one; tells whether any did.
    bool Send(std::string_view operation, const Value& argument = {});

private:
    friend class Component;
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class ObjectCopier;
    friend class SceneService;

    struct Pose {
        Mat4 matrix;
        Quat rotation;
    };

    SceneObject() = default;
    /// A new object whose hooks wait for `RefreshActivity`.
    static SceneObject& CreateDormant(std::string name, SceneObject* parent, Scene* scene);
    Component& AddDormant(const ComponentClass& type);
    void Attach(std::unique_ptr<SceneObject> self, SceneObject* newParent, Scene* newScene);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& affected);
    void NoteMoved();
    const Pose& WorldPose() const;
    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, Inactive inactive, size_t most) const;

    SceneObject* parent = nullptr;
    Scene* scene = nullptr;  ///< Of a root only.
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Pose worldPose;
    mutable bool worldPoseIsStale = true;

    Layer layer;
    bool activeSelf = true;
    bool active = false;
    bool kept = false;
    bool doomed = false;
    bool fated = false;  ///< Its destruction has been asked for, perhaps for later.
    bool beingDestroyed = false;
};

template <class T>
Ref<T> SceneObject::GetOrAdd() {
    const Ref<T> present = Get<T>();
    return present ? present : Add<T>();
}

template <class T>
Ref<T> SceneObject::Get() const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAll() const {
    std::vector<Ref<T>> found;
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
Ref<T> SceneObject::GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
}

template <class T>
Ref<T> SceneObject::GetInChildren(Inactive inactive) const {
    std::vector<Ref<T>> found;
    CollectBelow(found, inactive, 1);
    return found.empty() ? Ref<T>() : found.front();
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren(Inactive inactive) const {
    std::vector<Ref<T>> found;
    CollectBelow(found, inactive, SIZE_MAX);
    return found;
}

// Goes by the children's own switches, so that a template reads like its copies.
template <class T>
void SceneObject::CollectBelow(std::vector<Ref<T>>& found, Inactive inactive, size_t most) const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : children) {
        if (found.size() >= most) return;
        if (child->activeSelf || inactive == Inactive::Include) child->CollectBelow(found, inactive, most);
    }
}

}  // namespace Engine
