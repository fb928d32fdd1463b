/*
 * Makes the bar from its prefab and configures it twice: at once, so that it is ready on creation,
 * and again at the end of the frame in which this component starts.
 */
#include "game/ui/special_prompt_factory.h"

#include "game/ui/prompt_placement.h"
#include "game/ui/show_prompt.h"
#include "game/ui/special_prompt.h"

namespace Tarnwick {

void SpecialPromptFactory::Describe(Description<SpecialPromptFactory>& self) {
    self.Field("useSpecialPrefab", &SpecialPromptFactory::useSpecialPrefab);
    self.Field("onBarFill", &SpecialPromptFactory::onBarFill);
    self.Field("fillTime", &SpecialPromptFactory::fillTime);
    self.Field("text", &SpecialPromptFactory::text);
}

void SpecialPromptFactory::OnCreate() {
    useSpecial = MakePromptBeside(Object(), useSpecialPrefab);
    useSpecial->Configure(onBarFill, fillTime, text);
    showPrompt = useSpecial->Get<ShowPrompt>();
}

Sequence SpecialPromptFactory::ConfigureAgain() {
    // Waiting for the frame's end lets other components that start in the same frame set the
    // event, time or text first.
    co_await FrameEnd();
    // The bar may have been destroyed during the wait.
    if (useSpecial) useSpecial->Configure(onBarFill, fillTime, text);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SpecialPromptFactory>;
