/*
 * Three tutorial lessons that wait, put a line in the banner and end on their own sign of success.
 * The first two time their wait with a sequence begun in OnStart, while the drag lesson compares
 * clocks in OnFrame. All end in PromptActionCompleted, which destroys the lesson's object, or for
 * dragging its root.
 */
#include "game/ui/timed_prompts.h"

#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {

void PromptAction::Describe(Description<PromptAction>& self) {
    self.Base<TutorialPrompt>();
    self.Field("displayDelay", &PromptAction::displayDelay);
}

void PromptAction::OnStart() {
    HideSecondPrompt();
    Run(After(displayDelay, [this] { DisplayPrompt(); }));
}

void PromptToDig::Describe(Description<PromptToDig>& self) {
    self.Base<TileWatcher>();
    self.Base<TutorialPrompt>();
    self.Field("displayDelay", &PromptToDig::displayDelay);
}

void PromptToDig::OnStart() {
    HideSecondPrompt();
    TileWatcher::OnStart();
    Run(After(displayDelay, [this] { DisplayPrompt(); }));
}

Sequence PromptToDig::WaitASec(Ref<TileBasic> tile) {
    // The base's sequence has to finish first, because completing destroys this object.
    co_await TileWatcher::WaitASec(tile);
    PromptActionCompleted();
}

void PromptToDrag::Describe(Description<PromptToDrag>& self) {
    self.Base<TutorialPrompt>();
    self.Field("displayDelay", &PromptToDrag::displayDelay);
    self.Field("acceptableDragTime", &PromptToDrag::acceptableDragTime);
}

void PromptToDrag::OnEnable() {
    activationTime = Time().Now();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    Listen(players->OnPlayerAdded, &PromptToDrag::PlayerAdded);
    for (const Ref<PlayerBehaviour>& player : players->activePlayers) PlayerAdded(player);
}

void PromptToDrag::PlayerAdded(Ref<PlayerBehaviour> player) {
    Listen(player->OnDragAction, &PromptToDrag::PlayerDrag);
    // A drag begun before this started listening has to be asked for. The "or" keeps the drag of a
    // player added earlier.
    dragging = dragging || player->IsDragging();
}

void PromptToDrag::OnStart() {
    HideSecondPrompt();
    if (!PlayerManager::Instance() || LiveSave().IsNewGame()) return;
    const Ref<SceneObject> group = Object().Parent();
    (group ? *group : Object()).Destroy();
}

void PromptToDrag::OnFrame() {
    if (!showingMyPrompt && Time().Now() > activationTime + displayDelay) DisplayPrompt();
    if (!dragging) return;
    // Drags of 1.5 and 0.5 seconds add up to the default 2. One flag serves all players, so two
    // dragging at once count no faster.
    totalDragTime += Time().Delta();
    if (totalDragTime >= acceptableDragTime) PromptActionCompleted();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PromptAction>;
template class Registered<Tarnwick::PromptToDig>;
template class Registered<Tarnwick::PromptToDrag>;
