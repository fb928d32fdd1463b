#pragma once

#include "game/core/text_bank.h"

namespace Engine {
class TextLabel;
}  // namespace Engine

namespace Tarnwick {

/// Fills a label with one entry of a text bank, in the saved language.
class UseTextBank : public Component {
public:
    Ref<TextLabel> text;  ///< The label of its own object, unless content says otherwise.
    Asset<TextBank> textBank;
    int selectedBank = 0;          ///< The entry.
    bool specialFixActive = true;  ///< Fonts with "Travel" in their name get lower case only.
    bool overrideText = false;     ///< While set, the label is left alone.

    static void Describe(Description<UseTextBank>& self);

    void RefreshText() { SetText(GetText()); }
    /// From the first set if the bank lacks the language.
    std::string GetText() const;
    void SetText(const std::string& message);
    bool HasTextConnected() const { return bool(text); }

private:
    void OnLoaded() override;
    void OnCreate() override { RefreshText(); }
    void CheckContent(std::vector<std::string>& faults) const override;
};

/// Makes the `UseTextBank` of its object show another entry whenever it is enabled.
class RandomTextBank : public Component {
public:
    void RandomizeBank();

private:
    void OnEnable() override { RandomizeBank(); }
};

}  // namespace Tarnwick
