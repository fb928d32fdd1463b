/*
 * Picks entry `selectedBank` from a text bank and puts it on a label, at creation and on each
 * refresh. RandomTextBank draws a new entry and then uses the same refresh.
 */
#include "game/core/use_text_bank.h"

#include "engine/base/text.h"
#include "engine/widgets/font.h"
#include "engine/widgets/text_label.h"
#include "game/players/player_manager.h"

namespace Tarnwick {

void UseTextBank::Describe(Description<UseTextBank>& self) {
    self.Field("text", &UseTextBank::text);
    self.Field("textBank", &UseTextBank::textBank);
    self.Field("selectedBank", &UseTextBank::selectedBank);
    self.Field("specialFixActive", &UseTextBank::specialFixActive);
    self.Field("overrideText", &UseTextBank::overrideText);
    self.Operation("RefreshText", &UseTextBank::RefreshText);
    self.Operation("SetText", &UseTextBank::SetText);
}

void UseTextBank::OnLoaded() {
    // A label set in content wins; the lookup only fills a gap.
    if (!text) text = Get<TextLabel>();
}

void UseTextBank::CheckContent(std::vector<std::string>& faults) const {
    if (GetText().empty()) faults.push_back(fmt::format("The text bank has no entry {}.", selectedBank));
}

std::string UseTextBank::GetText() const {
    if (!textBank) return "";
    // Without a PlayerManager the live save is not consulted and the first set is used.
    return textBank->TextAt(PlayerManager::Instance() ? textBank->GetBankIndexByName(LiveSave().lang) : 0,
                            selectedBank);
}

void UseTextBank::SetText(const std::string& message) {
    if (overrideText || !text) return;
    // All three must hold for lower case: the switch is on, the label has a font, and the font's
    // name contains "Travel".
    const bool lacksCapitals = specialFixActive && text->font && HasText(text->font->name, "Travel");
    text->SetText(lacksCapitals ? Lowercase(message) : message);
}

void RandomTextBank::RandomizeBank() {
    const Ref<UseTextBank> user = Get<UseTextBank>();
    if (user->textBank->bankSets.empty()) return;
    // The range comes from the first set alone, which relies on the sets sharing their indexes.
    user->selectedBank = Random().Index(user->textBank->bankSets.front().textItems.size());
    user->RefreshText();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::UseTextBank>;
template class Registered<Tarnwick::RandomTextBank>;
