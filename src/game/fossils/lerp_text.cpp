/*
 * Rewrites its label every late frame from a number between zero and the target, so a clip only
 * has to animate `lerpValue`.
 */
#include "game/fossils/lerp_text.h"

#include "engine/widgets/text_label.h"

namespace Tarnwick {

void LerpText::Describe(Description<LerpText>& self) {
    self.Field("targetTextValue", &LerpText::targetTextValue);
    self.Field("lerpValue", &LerpText::lerpValue);
    self.Field("prefix", &LerpText::prefix);
    self.Field("suffix", &LerpText::suffix);
}

void LerpText::OnLateFrame() {
    // With a target of 250, a `lerpValue` of 0.5 shows 125.
    const int shown = RoundToInt(Lerp(0, static_cast<float>(targetTextValue), lerpValue));
    Get<TextLabel>()->text = fmt::format("{}{}{}", prefix, shown, suffix);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::LerpText>;
