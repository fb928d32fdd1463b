/*
 * Checks a bank of texts by language through two lookups: a component that feeds a label and falls
 * back to the bank's first set, and the plain lookup by index, which gives an empty string
 * instead. The steps share one bank and change the save's language, calling RefreshText before the
 * label is read again.
 */
#include "game/core/text_bank.h"

#include "engine/widgets/text_label.h"
#include "game/core/use_text_bank.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

class TextBankTest : public GameTest {};

TEST_F(TextBankTest, ALabelFallsBackToTheFirstLanguageWhereAPlainLookupGivesNothing) {
    Launch();
    TextBank bank;
    bank.name = "Signs";
    bank.bankSets = {{"English", {"dig", "brush", "drag"}}, {"Deutsch", {"graben", "bürsten", "ziehen"}}};
    const auto shared = Asset<TextBank>::Make(std::move(bank));
    const Ref<SceneObject> sign = SceneObject::Create("Sign");
    const Ref<TextLabel> label = sign->Add<TextLabel>();
    const Ref<UseTextBank> user = sign->Add<UseTextBank>([&](UseTextBank& added) {
        added.text = label;
        added.textBank = shared;
        // Indices count from zero, so 2 picks the third text: drag in English, ziehen in Deutsch.
        added.selectedBank = 2;
    });
    EXPECT_EQ(label->text, "drag");

    LiveSave().lang = "Deutsch";
    user->RefreshText();
    EXPECT_EQ(label->text, "ziehen");
    EXPECT_EQ(shared->GetBankTextByIndex(0), "graben");

    LiveSave().lang = "Klingon";
    user->RefreshText();
    EXPECT_EQ(label->text, "drag");
    EXPECT_EQ(shared->GetBankTextByIndex(2), "");
    // The refresh and the plain lookup both met the missing language, yet exactly one warning may
    // be waiting here.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr(
                                    "TextBank Signs does not have an entry for current language, 'Klingon'")));

    // With the override set, a refresh leaves the label's old text alone while GetText still
    // follows the language.
    user->overrideText = true;
    LiveSave().lang = "Deutsch";
    user->RefreshText();
    EXPECT_EQ(label->text, "drag");
    EXPECT_EQ(user->GetText(), "ziehen");
}

}  // namespace
}  // namespace Tarnwick
