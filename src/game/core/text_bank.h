#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// The texts of one language. A text has the same index in every language.
struct TextBankSet {
    std::string name;
    std::vector<std::string> textItems;

    static void Describe(Description<TextBankSet>& self);
};

/// Short interface texts in each language.
class TextBank : public Resource {
public:
    std::vector<TextBankSet> bankSets;

    static void Describe(Description<TextBank>& self);

    void ResetItems() { bankSets.clear(); }
    const TextBankSet* GetBankSetByName(std::string_view language) const;
    /// 0 for a language that the bank lacks.
    int GetBankIndexByName(std::string_view language) const;
    /// In the saved language; empty, with a warning, if the bank lacks that.
    std::string GetBankTextByIndex(int index) const;
    /// Empty where there is no such set or text.
    std::string TextAt(int setIndex, int index) const;
};

}  // namespace Tarnwick
