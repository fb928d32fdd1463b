#include "game/core/load_scene.h"

#include "engine/scene/scenes.h"

namespace Tarnwick {
namespace {

constexpr float kPauseBeforeClearing = 1;
constexpr float kPauseAfterClearing = 0.2f;

}  // namespace

Sequence LoadScene::StartOver() {
    Scenes().SetActive(Object().GetScene());
    co_await RealSeconds(kPauseBeforeClearing);

    // Of two that were asked for at once, the first has just doomed the second.
    if (Object().IsDying()) co_return;
    for (const Ref<SceneObject>& root : Scenes().Roots()) {
        if (root != Object().Root()) root->Destroy();
    }
    co_await RealSeconds(kPauseAfterClearing);
    co_await FrameEnd();

    // Loading it as the single scene unloads all that are left.
    Scenes().Load("Start");
}

}  // namespace Tarnwick

template class Registered<Tarnwick::LoadScene>;
