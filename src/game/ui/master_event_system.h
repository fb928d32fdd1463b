#pragma once

#include "game/core/singleton.h"

namespace Engine {
class EventSystem;
}  // namespace Engine

namespace Tarnwick {

/// Keeps the game to one event system, and moves the selection of the menus.
class MasterEventSystem : public Singleton<MasterEventSystem> {
public:
    /// Selects nothing now, and the object at the end of the frame. None changes nothing.
    void SetSelected(Ref<SceneObject> obj);
    void ClearSelected();
    Ref<SceneObject> GetCurrentSelection() const;
    Ref<EventSystem> GetEventSystem() const { return thisES; }
    void SetEventSystemActive(bool a);
    void SetMouseControl(bool value);

private:
    void OnCreate() override;
    void OnStart() override;

    Sequence IESetSelected(Ref<SceneObject> obj);
    Sequence ThereCanOnlyBeOne();

    Ref<EventSystem> thisES;
};

}  // namespace Tarnwick
