/*
 * Shows a button bubble while a player touches the thing, or from the start if told to. Begin sets
 * the opening state once the frame ends; after that the list of touching players decides, and the
 * bubble goes when the last of them leaves.
 */
#include "game/ui/touch_prompt.h"

#include "game/players/player_manager.h"
#include "game/ui/prompt_factory.h"

namespace Tarnwick {
namespace {

constexpr float kLookForPlayersEvery = 0.5f;

}  // namespace

void TouchPrompt::Describe(Description<TouchPrompt>& self) {
    self.Field("showPrompt", &TouchPrompt::showPrompt);
    self.Field("alwaysShow", &TouchPrompt::alwaysShow);
    self.Operation("SetAlwaysShow", &TouchPrompt::SetAlwaysShow);
}

void TouchPrompt::OnCreate() {
    if (!showPrompt) showPrompt = Get<PromptFactory>();
}

Sequence TouchPrompt::Begin() {
    co_await FrameEnd();
    if (!alwaysShow) {
        showPrompt->HidePrompt();
        co_return;
    }
    while (!PlayerManager::FirstPlayer()) co_await Seconds(kLookForPlayersEvery);
    showPrompt->ShowPrompt(PlayerManager::FirstPlayer());
}

void TouchPrompt::OnTouchStart(Ref<PlayerBehaviour> who) {
    if (AddUnique(touchingPlayers, who)) showPrompt->ShowPrompt(who);
}

void TouchPrompt::OnTouchEnd(Ref<PlayerBehaviour> who) {
    if (!EraseFirst(touchingPlayers, who)) return;
    // A player destroyed while touching would otherwise keep the list from emptying and the bubble
    // up.
    EraseDead(touchingPlayers);
    if (touchingPlayers.empty()) showPrompt->HidePrompt();
}

void TouchPrompt::SetAlwaysShow(bool newvalue) {
    // A Begin still waiting for a player must not show the bubble after it was switched off.
    StopSequences();
    alwaysShow = newvalue;
    Run(Begin());
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TouchPrompt>;
