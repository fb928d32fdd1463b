/*
 * Shares one banner among many prompts. Showing a prompt takes the banner from the others, and
 * hiding clears it only for its owner. Completing hides the line, wakes the second prompt and
 * destroys the lesson.
 */
#include "game/ui/tutorial_prompt.h"

#include "game/core/use_text_bank.h"
#include "game/ui/game_ui_manager.h"

namespace Tarnwick {

void TutorialPrompt::Describe(Description<TutorialPrompt>& self) {
    self.Field("platformButton", &TutorialPrompt::platformButton);
    self.Field("textToShow", &TutorialPrompt::textToShow);
    self.Field("secondPrompt", &TutorialPrompt::secondPrompt);
    self.Operation("DisplayPrompt", &TutorialPrompt::DisplayPrompt);
    self.Operation("HidePrompt", &TutorialPrompt::HidePrompt);
    self.Operation("PromptActionCompleted", &TutorialPrompt::PromptActionCompleted);
}

void TutorialPrompt::DisplayPrompt() {
    if (completed || !GameUIManager::Instance()) return;
    for (const Ref<TutorialPrompt>& other : FindAll<TutorialPrompt>()) other->ownsBanner = false;
    showingMyPrompt = ownsBanner = true;
    GameUIManager::Instance()->ShowOnScreenPrompt(platformButton, textToShow->GetText());
}

void TutorialPrompt::HidePrompt() {
    if (ownsBanner && GameUIManager::Instance()) GameUIManager::Instance()->HideOnScreenPrompt();
    showingMyPrompt = ownsBanner = false;
}

void TutorialPrompt::HideSecondPrompt() {
    // A lesson completed before it starts has already switched the second prompt on, and that must
    // stand.
    if (secondPrompt && !completed) secondPrompt->SetActive(false);
}

void TutorialPrompt::Complete(SceneObject& lesson) {
    // Set before the steps below, so that a second completion, even one they bring about, does
    // nothing.
    if (std::exchange(completed, true)) return;
    HidePrompt();
    if (secondPrompt) secondPrompt->SetActive(true);
    lesson.Destroy();
}

}  // namespace Tarnwick
