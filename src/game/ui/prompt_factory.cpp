/*
 * Creates one prompt bubble beside its owner and passes labels, players and visibility on to it.
 * The bubble exists from OnCreate on, and the calls that use it check for it first, so they may
 * come earlier or after it is gone.
 */
#include "game/ui/prompt_factory.h"

#include "game/ui/prompt_placement.h"
#include "game/ui/show_prompt.h"

namespace Tarnwick {

void PromptFactory::Describe(Description<PromptFactory>& self) {
    self.Field("promptPrefab", &PromptFactory::promptPrefab);
    self.Field("playerButton", &PromptFactory::playerButton);
    self.Field("promptLabel", &PromptFactory::promptLabel);
    self.Field("heightAdjust", &PromptFactory::heightAdjust);
    self.Operation("SetLabel", &PromptFactory::SetLabel);
    self.Operation("HidePrompt", &PromptFactory::HidePrompt);
    self.Operation("Show", &PromptFactory::Show);
    self.Operation("Hide", &PromptFactory::Hide);
}

void PromptFactory::OnCreate() {
    showPrompt = MakePromptBeside(Object(), promptPrefab, heightAdjust);
    showPrompt->Configure(playerButton, promptLabel);
}

void PromptFactory::SetLabel(const std::string& label) {
    // Stored before the check, so a label set before OnCreate is the one the bubble is made with.
    promptLabel = label;
    if (showPrompt) showPrompt->Configure(playerButton, label);
}

void PromptFactory::ShowPrompt(Ref<PlayerBehaviour> player) {
    // Recorded even if there is no bubble. Show passes no player, so it empties this.
    lastPlayer = player;
    if (!showPrompt) return;
    showPrompt->SetGraphics(player, promptLabel);
    showPrompt->Show();
}

void PromptFactory::HidePrompt() {
    if (showPrompt) showPrompt->Hide();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PromptFactory>;
