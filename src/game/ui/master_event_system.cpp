/*
 * Keeps its own EventSystem the only one, at the start and after each scene load, and passes
 * selection requests on to the engine. Its sequences wait for frame ends between steps, so their
 * results are not there yet when the calls return.
 */
#include "game/ui/master_event_system.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/selection.h"

namespace Tarnwick {

void MasterEventSystem::OnCreate() {
    Singleton::OnCreate();
    thisES = Get<EventSystem>();
}

void MasterEventSystem::OnStart() {
    Run(ThereCanOnlyBeOne());
    Scenes().onLoaded.Subscribe(this, [this] { Run(ThereCanOnlyBeOne()); });
}

Sequence MasterEventSystem::ThereCanOnlyBeOne() {
    co_await FrameEnd();
    std::vector<Ref<EventSystem>> others = FindAll<EventSystem>();
    EraseFirst(others, thisES);
    // thisES is off the list by now; without one of its own it destroys none.
    if (others.empty() || !thisES) co_return;
    for (const Ref<EventSystem>& other : others) other->Object().Destroy();

    co_await FrameEnd();
    // Reached only if others were destroyed; its own system then stays off until the next frame
    // end.
    SetEventSystemActive(false);
    co_await FrameEnd();
    SetEventSystemActive(true);
}

void MasterEventSystem::SetSelected(Ref<SceneObject> obj) {
    if (obj && thisES) Run(IESetSelected(obj));
}

Sequence MasterEventSystem::IESetSelected(Ref<SceneObject> obj) {
    // The old selection goes first and the new one comes at the frame's end, so a caller cannot
    // read it back straight away.
    Selection().Select({});
    co_await FrameEnd();
    Selection().Select(obj);
}

void MasterEventSystem::ClearSelected() {
    if (!thisES) return Log::Info("Clear Selected Failed: There is no EventSystem (yet)");
    Selection().Select({});
}

Ref<SceneObject> MasterEventSystem::GetCurrentSelection() const {
    return Selection().Selected();
}

void MasterEventSystem::SetEventSystemActive(bool a) {
    if (thisES) thisES->SetEnabled(a);
}

void MasterEventSystem::SetMouseControl(bool value) {
    Selection().SetPointerEnabled(value);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::MasterEventSystem>;
