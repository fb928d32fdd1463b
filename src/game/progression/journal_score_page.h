#pragma once

#include "game/progression/journal_note_page.h"

namespace Engine {
class TextLabel;
}  // namespace Engine

namespace Tarnwick {

/// The journal's last spread: the totals of a finished game, and the way to the credits.
class JournalScorePage : public JournalNotePage {
public:
    Ref<TextLabel> resultMoneyEarned;
    Ref<TextLabel> resultGemsCollected;
    Ref<TextLabel> resultBiggestSkeleton;
    Ref<TextLabel> resultMostValueSkeleton;
    Ref<TextLabel> resultNumDeaths;
    Ref<TextLabel> resultNotesDiscovered;
    Ref<TextLabel> resultCompletionTime;

    static void Describe(Description<JournalScorePage>& self);

    void ShowScores();
    void GoToCredits();

private:
    void OnEnable() override;
};

}  // namespace Tarnwick
