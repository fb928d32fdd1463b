/*
 * Copies the running totals of the save into the labels of the score page each time the page is
 * enabled, and offers the way to the credits. The fading comes from the base page, whose OnEnable
 * has to run as well. The play time is turned from seconds into a clock text with an optional
 * count of days.
 */
#include "game/progression/journal_score_page.h"

#include "engine/widgets/text_label.h"
#include "game/core/loader.h"
#include "game/players/player_manager.h"
#include "game/ui/pause_screen.h"

namespace Tarnwick {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
// Makes 863,913,600 seconds, which still fits an int, so the cast below can't overflow.
constexpr float kLongestTime = 9999.0f * kDay;

/// "01:02:05", or "3.01:02:05" with days.
std::string TimeSpan(float time) {
    // Negative times and NaN fail the comparison and give 0; fractions of a second are dropped.
    const int seconds = time > 0 ? static_cast<int>(std::min(time, kLongestTime)) : 0;
    const std::string days = seconds >= kDay ? fmt::format("{}.", seconds / kDay) : "";
    // 262,925 seconds are 3 days and 3,725 seconds over, hence 1 hour, 2 minutes and 5 seconds:
    // "3.01:02:05".
    return fmt::format("{}{:02}:{:02}:{:02}", days, seconds % kDay / kHour, seconds % kHour / kMinute,
                       seconds % kMinute);
}

}  // namespace

void JournalScorePage::Describe(Description<JournalScorePage>& self) {
    // Brings in the canvas and fade time of the base page, which the fading needs.
    self.Base<JournalNotePage>();
    self.Field("resultMoneyEarned", &JournalScorePage::resultMoneyEarned);
    self.Field("resultGemsCollected", &JournalScorePage::resultGemsCollected);
    self.Field("resultBiggestSkeleton", &JournalScorePage::resultBiggestSkeleton);
    self.Field("resultMostValueSkeleton", &JournalScorePage::resultMostValueSkeleton);
    self.Field("resultNumDeaths", &JournalScorePage::resultNumDeaths);
    self.Field("resultNotesDiscovered", &JournalScorePage::resultNotesDiscovered);
    self.Field("resultCompletionTime", &JournalScorePage::resultCompletionTime);
    self.Operation("GoToCredits", &JournalScorePage::GoToCredits);
}

void JournalScorePage::OnEnable() {
    // Starts the fade-in. Without it the page would stay at the alpha of 0 that Show gave it.
    JournalNotePage::OnEnable();
    ShowScores();
}

void JournalScorePage::ShowScores() {
    // Without a player manager the labels keep the text they have.
    if (!PlayerManager::Instance()) return;
    const GlobalSave& save = LiveSave();
    resultMoneyEarned->text = std::to_string(save.scoreTotalMoneyEarned);
    resultGemsCollected->text = std::to_string(save.scoreTotalGemsCollected);
    resultBiggestSkeleton->text = std::to_string(save.scoreLargestFossil);
    resultMostValueSkeleton->text = std::to_string(save.scoreMostValuableFossil);
    resultNumDeaths->text = std::to_string(save.scoreTotalDeath);
    // The number of entries in the save's list, over all worlds together.
    resultNotesDiscovered->text = std::to_string(save.journalNotes.size());
    resultCompletionTime->text = TimeSpan(save.scorePlaytime);
}

void JournalScorePage::GoToCredits() {
    // The pause screen is closed before the loader is asked for the credits; there may be none to
    // close.
    if (const auto pauseScreen = PauseScreen::Instance()) pauseScreen->ClosePauseScreen();
    Loader::Instance()->GoToCredits();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::JournalScorePage>;
