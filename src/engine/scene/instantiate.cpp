/*
 * Copies an object tree in two passes. CopyTree makes dormant twins and notes each source's
 * identity beside its copy; Copy then turns references towards the twins, places the root and
 * wakes the tree. One ObjectCopier serves one copy, because `top`, `pairs` and `components` are
 * never reset.
 */
#include "engine/scene/instantiate.h"

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Engine {

class ObjectCopier final : public CopyMap {
public:
    Ref<SceneObject> Copy(const SceneObject& source, const Placement& placement) {
        SceneObject& root = CopyTree(source, placement.parent.Get());
        root.name += "(Clone)";
        // Waits for the whole tree, because a component may refer to an object that is copied
        // after it.
        for (Component* component : components) component->Class().Remap(component->Instance(), *this);
        if (placement.position) root.SetPosition(*placement.position);
        if (placement.rotation) root.SetRotation(*placement.rotation);
        // Comes last, so that the hooks it sets off find references and placement already final.
        root.RefreshActivity();
        return &root;
    }

    Referent* CopyOf(Identity source) const override {
        // A source outside the copied tree has no pair and gives null.
        const auto found = std::ranges::find(pairs, source, &Pair::source);
        return found == pairs.end() ? nullptr : found->copy;
    }

private:
    struct Pair {
        Identity source;
        Referent* copy;
    };

    SceneObject& CopyTree(const SceneObject& source, SceneObject* parent) {
        // The copy joins its parent before the source's children are walked, so one placed inside
        // its own source turns up in that walk and has to be told apart by `top`.
        SceneObject& copy = SceneObject::CreateDormant(source.name, parent, Scenes().Active().Get());
        if (!top) top = &copy;
        pairs.push_back({source.Id(), &copy});
        copy.tag = source.tag;
        copy.layer = source.layer;
        copy.activeSelf = source.activeSelf;
        copy.localPosition = source.localPosition;
        copy.localRotation = source.localRotation;
        copy.localScale = source.localScale;

        for (const auto& component : source.components) {
            Component& twin = copy.AddDormant(*component->type);
            twin.enabled = component->enabled;
            // Until Remap runs, the twin's references still point at what the source's point at.
            twin.Class().Assign(twin.Instance(), component->Instance());
            pairs.push_back({component->Id(), &twin});
            components.push_back(&twin);
        }
        // A copy that is placed inside its own source isn't copied again.
        for (const auto& child : source.children) {
            if (child.get() != top) CopyTree(*child, &copy);
        }
        return copy;
    }

    const SceneObject* top = nullptr;
    std::vector<Pair> pairs;
    std::vector<Component*> components;
};

Ref<SceneObject> Instantiate(Ref<SceneObject> source, Placement placement) {
    return ObjectCopier().Copy(*source, placement);
}

}  // namespace Engine
