/*
 * Finds interface texts by language and index. GetBankTextByIndex takes the language from the live
 * save, turns it into a set index and leaves the bounds checks to TextAt.
 */
#include "game/core/text_bank.h"

#include "game/core/global_save.h"

namespace Tarnwick {

void TextBankSet::Describe(Description<TextBankSet>& self) {
    self.Field("name", &TextBankSet::name);
    self.Field("textItems", &TextBankSet::textItems);
}

void TextBank::Describe(Description<TextBank>& self) {
    self.Field("bankSets", &TextBank::bankSets);
}

const TextBankSet* TextBank::GetBankSetByName(std::string_view language) const {
    const auto found = std::ranges::find(bankSets, language, &TextBankSet::name);
    return found == bankSets.end() ? nullptr : &*found;
}

int TextBank::GetBankIndexByName(std::string_view language) const {
    const TextBankSet* set = GetBankSetByName(language);
    // The pointer points into `bankSets`, so the subtraction gives its index. A result of 0 can
    // mean the first set or no match, which is why GetBankTextByIndex looks for the set itself
    // first.
    return set ? static_cast<int>(set - bankSets.data()) : 0;
}

std::string TextBank::GetBankTextByIndex(int index) const {
    const std::string& language = LiveSave().lang;
    if (GetBankSetByName(language)) return TextAt(GetBankIndexByName(language), index);
    Log::Warning("TextBank {} does not have an entry for current language, '{}'", name, language);
    return "";
}

std::string TextBank::TextAt(int setIndex, int index) const {
    // The set is checked first, because the second test already indexes with it.
    if (!HasIndex(bankSets, setIndex) || !HasIndex(bankSets[setIndex].textItems, index)) return "";
    return bankSets[setIndex].textItems[index];
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TextBank>;
