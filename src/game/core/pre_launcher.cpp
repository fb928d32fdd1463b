/*
 * Shows a spinning skeleton and a status text while it looks for the expansion file, and loads the
 * title scene once that is found. `Begin` sets the folder, and from then on `OnFrame` does the
 * looking.
 */
#include "game/core/pre_launcher.h"

#include "engine/animation/cutout_animation.h"
#include "engine/platform/expansion_downloader.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/text_label.h"

namespace Tarnwick {

void PreLauncher::Describe(Description<PreLauncher>& self) {
    self.Field("statusText", &PreLauncher::statusText);
    self.Field("skeletonGraphic", &PreLauncher::skeletonGraphic);
}

Sequence PreLauncher::Begin() {
    if (skeletonGraphic) {
        skeletonGraphic->ClearTracks();
        skeletonGraphic->SetAnimation(0, "Spinning", true);
    }
    co_await FrameEnd();
    StartDownloadingOBB();
}

void PreLauncher::StartDownloadingOBB() {
    _expansionPath = ExpansionDownloader::Folder();
    statusText->SetText("Initializing");
}

void PreLauncher::OnFrame() {
    // The path is empty until `Begin` has waited out its first frame, so nothing is searched or
    // fetched before that.
    if (!_expansionPath) return;
    if (ExpansionDownloader::MainFile(*_expansionPath)) return ContinueToStart();
    statusText->SetText("Searching");
    ExpansionDownloader::Fetch();
}

void PreLauncher::ContinueToStart() {
    Scenes().Load("Start");
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PreLauncher>;
