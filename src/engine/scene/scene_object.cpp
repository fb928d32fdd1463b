/*
 * Objects form a tree in which each is owned by its parent's list of children or, for a root, by
 * its scene's list of roots. A change of activity first settles the flags down the tree, gathering
 * the components concerned, and then hands these to `Component::Reconcile` together. Destruction
 * is only marked here and requested from `Lifecycle`. Moving an object takes `Detach` followed by
 * `Attach`.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace Engine {

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = CreateDormant(std::move(name), parent.Get(), Scenes().Active().Get());
    // A new object has `active` false; this switches it on if its parent or scene allows it.
    object.RefreshActivity();
    return &object;
}

SceneObject& SceneObject::CreateDormant(std::string name, SceneObject* parent, Scene* scene) {
    std::unique_ptr<SceneObject> made(new SceneObject);
    // Taken before ownership moves into the tree; the object itself stays at its address.
    SceneObject& object = *made;
    object.name = std::move(name);
    object.Attach(std::move(made), parent, scene);
    return object;
}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(Layer value) {
    if (std::exchange(layer, value) == value) return;
    for (const Ref<Component>& component : GetAll()) component->OnLayerChanged();
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Gathered first, so that all flags below are settled before any component is reconciled.
    std::vector<Ref<Component>> affected;
    PropagateActivity(affected);
    Component::Reconcile(affected);
}

void SceneObject::PropagateActivity(std::vector<Ref<Component>>& affected) {
    // The parent's `active` already sums up all its ancestors, so it must be up to date before its
    // children are visited.
    const bool shouldBeActive = activeSelf && !beingDestroyed && (parent ? parent->active : !scene->HoldsTemplates());
    // Children depend on this flag and their own switches, so if it stays the same, nothing below
    // can change.
    if (std::exchange(active, shouldBeActive) == shouldBeActive) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->PropagateActivity(affected);
}

bool SceneObject::IsTemplate() const {
    return GetScene()->HoldsTemplates();
}

void SceneObject::Destroy(float delay) {
    if (IsTemplate()) return Log::Error(*this, "A template can't be destroyed.");
    // A delayed request doesn't set `doomed`, so `Destroy(5)` can still be overtaken by
    // `Destroy()`. After an immediate one, further requests do nothing.
    if (doomed) return;
    fated = true;
    doomed = delay <= 0;
    World::Current().Get<Lifecycle>().RequestDestruction(*this, delay);
}

bool SceneObject::IsDying() const {
    return doomed || beingDestroyed || (parent && parent->IsDying());
}

// Right after `Destroy(5)` this is true while `IsDying` is still false.
bool SceneObject::WillBeDestroyed() const {
    return fated || beingDestroyed || (parent && parent->WillBeDestroyed());
}

void SceneObject::KeepAcrossLoads() {
    // Set on a child too, for `SetParent` to read when the child becomes a root.
    kept = true;
    if (!parent && !IsTemplate() && scene != &Scenes().Kept()) Attach(Detach(), nullptr, &Scenes().Kept());
}

Ref<Scene> SceneObject::GetScene() const {
    return parent ? parent->GetScene() : Ref<Scene>(scene);
}

Ref<SceneObject> SceneObject::Root() {
    return parent ? parent->Root() : Ref<SceneObject>(this);
}

// `self` must be in no list by now. `newScene` counts only without a parent, since a child finds
// its scene through its root.
void SceneObject::Attach(std::unique_ptr<SceneObject> self, SceneObject* newParent, Scene* newScene) {
    parent = newParent;
    scene = parent ? nullptr : newScene;
    (parent ? parent->children : scene->roots).push_back(std::move(self));
}

// The result is the sole owner, so dropping it deletes the object. `parent` and `scene` still name
// the old place until `Attach` sets them.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent ? parent->children : scene->roots;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Moved out before the erase, which would otherwise delete the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::MakeFirstSibling() {
    auto& siblings = parent ? parent->children : scene->roots;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // The others keep their order: A B C becomes C A B for C.
    std::rotate(siblings.begin(), place, place + 1);
}

bool SceneObject::IsWithin(const SceneObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (parent && parent->IsWithin(ancestorOrSelf));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return HasIndex(children, index) ? children[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> list;
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        // "Body/Head" compares "Body" and passes "Head" on. The first child that fits decides; a
        // later namesake isn't tried.
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? Ref<SceneObject>(child.get()) : child->Find(path.substr(slash + 1));
    }
    return {};
}

Ref<SceneObject> SceneObject::FindBelow(std::string_view wantedName) const {
    // Breadth first, which makes the shallowest match win. The queue grows during the walk, hence
    // the index instead of an iterator. The object's own name isn't compared.
    std::vector<const SceneObject*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->name == wantedName) return child.get();
            queue.push_back(child.get());
        }
    }
    return {};
}

Component& SceneObject::AddDormant(const ComponentClass& type) {
    Component& component = *components.emplace_back(type.create());
    component.object = this;
    component.type = &type;
    // Enrolled only once its object and type are set. A template's components are never enrolled
    // here.
    if (!IsTemplate()) World::Current().Get<Lifecycle>().Enrol(component);
    return component;
}

bool SceneObject::Send(std::string_view operation, const Value& argument) {
    bool received = false;
    for (const Ref<Component>& component : GetAll()) {
        // An operation may destroy components further down the list, so each is tested just before
        // its call. `|=` doesn't cut the calls short after a success.
        if (component) received |= component->Call(operation, argument);
    }
    return received;
}

}  // namespace Engine
