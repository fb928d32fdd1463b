/*
 * Starts the game over by loading an empty scene and then destroying the loader, the camera rig
 * and the players, with the saves erased first if asked.
 */
#include "game/core/reset_tool.h"

#include "engine/platform/data_folder.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/event_system.h"
#include "game/camera/player_camera.h"
#include "game/core/loader.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {

void ResetTool::Describe(Description<ResetTool>& self) {
    self.Operation("ResetGame", &ResetTool::ResetGame);
    self.Operation("EraseResetGame", &ResetTool::EraseResetGame);
    self.Operation("Cancel", &ResetTool::Cancel);
}

void ResetTool::OnEnable() {
    // The tool brings its own event system while it is enabled, as a child object, and takes it
    // away in `OnDisable`.
    eventSys = SceneObject::Create("EventSystem", &Object());
    eventSys->Add<EventSystem>();
}

void ResetTool::OnDisable() {
    if (eventSys) eventSys->Destroy();
}

void ResetTool::EraseResetGame() {
    DataFolder().EraseAll();
    ResetGame();
}

Sequence ResetTool::Reset() {
    Time().SetScale(1);
    // The sequence goes on after the load, so its object is detached from any parent and kept
    // through the change of scene.
    Object().SetParent({});
    Object().KeepAcrossLoads();
    // That scene goes on to the title by itself, and takes this tool with it.
    co_await Scenes().Load("EmptyScene");
    if (const auto loader = Loader::Instance()) loader->Object().Destroy();
    if (const auto rig = PlayerCamera::Instance()) rig->Object().Root()->Destroy();
    for (const Ref<PlayerBehaviour>& player : FindAll<PlayerBehaviour>()) player->Object().Destroy();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ResetTool>;
