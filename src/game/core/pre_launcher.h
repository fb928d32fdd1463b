#pragma once

#include "game/core/prelude.h"

namespace Engine {
class CutoutAnimation;
class TextLabel;
}  // namespace Engine

namespace Tarnwick {

/// The first scene: waits until the game's data is there, then goes on to the title.
class PreLauncher : public Component {
public:
    Ref<TextLabel> statusText;
    Ref<CutoutAnimation> skeletonGraphic;

    static void Describe(Description<PreLauncher>& self);

    void StartDownloadingOBB();
    void ContinueToStart();

private:
    void OnStart() override { Run(Begin()); }
    void OnFrame() override;

    Sequence Begin();

    std::optional<std::string> _expansionPath;
};

}  // namespace Tarnwick
