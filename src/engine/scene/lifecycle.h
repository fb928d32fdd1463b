#pragma once

#include <array>
#include <vector>

#include "engine/scene/component_index.h"

namespace Engine {

/// Starts components, calls their recurring hooks and destroys what was asked to be.
class Lifecycle : public Service {
public:
    void Enrol(Component& component);
    ComponentIndex& Index() { return index; }

    void RequestStart(Component& component);
    void RunStartHooks();
    void RunHooks(Hook hook);

    void RequestDestruction(SceneObject& object, float delay);
    void RequestRemoval(Component& component) { removals.push_back(&component); }
    void CarryOutDestructions();
    void RemoveNow(Component& component);
    /// All disable hooks, then all destruction hooks, while every one of the objects can still be reached.
    /// Only for moments when no hook is running.
    void DestroyNow(const std::vector<Ref<SceneObject>>& objects);

private:
    struct DelayedDestruction {
        Ref<SceneObject> object;
        double at;
    };

    void Start(Component& component);
    static void RunDestructionHook(Component& component);

    ComponentIndex index;
    uint64_t lastSerial = 0;
    std::vector<Ref<Component>> waitingForStart;
    std::array<std::vector<Ref<Component>>, kRecurringHookCount> hooked;  ///< In the order of creation.
    std::vector<Ref<SceneObject>> destructions;
    std::vector<DelayedDestruction> delayed;
    std::vector<Ref<Component>> removals;
    /// Components removed at once may still be running; their memory lasts to the end of the frame.
    std::vector<std::unique_ptr<Component>> remains;
};

}  // namespace Engine
