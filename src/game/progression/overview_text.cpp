/*
 * Refreshes the overview spread whenever it is enabled, from the loader, the loaded scenes and the
 * save. It first settles the world and level, then the share explored and the notes found, then
 * the collector's quest. Nothing is updated while the page stays open. Without a player manager
 * all labels are left as they are.
 */
#include "game/progression/overview_text.h"

#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text_label.h"
#include "game/camera/discover_zone_manager.h"
#include "game/core/level_set.h"
#include "game/core/loader.h"
#include "game/core/use_text_bank.h"
#include "game/players/player_manager.h"
#include "game/progression/dialog_content.h"
#include "game/progression/journal.h"
#include "game/progression/journal_event_trigger.h"

namespace Tarnwick {
namespace {

constexpr float kDoneQuestAlpha = 0.4f;

}  // namespace

void OverviewText::Describe(Description<OverviewText>& self) {
    self.Field("worldTextBank", &OverviewText::worldTextBank);
    self.Field("labelLevel", &OverviewText::labelLevel);
    self.Field("labelLevelNumber", &OverviewText::labelLevelNumber);
    self.Field("labelExplored", &OverviewText::labelExplored);
    self.Field("labelExploredPercent", &OverviewText::labelExploredPercent);
    self.Field("journalEntryGroup", &OverviewText::journalEntryGroup);
    self.Field("labelJournalEntries", &OverviewText::labelJournalEntries);
    self.Field("journal", &OverviewText::journal);
    self.Field("dialogCollectorQuests", &OverviewText::dialogCollectorQuests);
    self.Field("labelCollectorQuest", &OverviewText::labelCollectorQuest);
    self.Field("collectorCheckBox", &OverviewText::collectorCheckBox);
    self.Field("labImage", &OverviewText::labImage);
    self.Field("collectorQuestCanvas", &OverviewText::collectorQuestCanvas);
    self.Field("collectorQuestDoneGroup", &OverviewText::collectorQuestDoneGroup);
    self.Field("collectorQuestCrossline", &OverviewText::collectorQuestCrossline);
}

void OverviewText::OnEnable() {
    if (!PlayerManager::Instance()) return;
    ShowPlace();
    ShowFinds();
    ShowQuest();
}

void OverviewText::ShowPlace() {
    const World world = Loader::Instance()->GetWorldType();
    // The bank is picked by the world's enum value, so the order of the banks in content must
    // match the enum.
    worldTextBank->selectedBank = static_cast<int>(world);
    worldTextBank->RefreshText();

    // The lab shows its picture in place of the level, exploration and journal entry lines.
    const bool inLab = world == World::Lab;
    labImage->SetActive(inLab);
    // Some of these are scene objects and some labels, so all are brought to plain object pointers
    // for one loop.
    for (SceneObject* each : {&*labelLevel, &labelLevelNumber->Object(), &*labelExplored,
                              &labelExploredPercent->Object(), &*journalEntryGroup})
        each->SetActive(!inLab);
    // The level number comes from the first two characters of the scene's name. If they don't
    // parse, the label keeps its old text.
    if (const auto number = ParseNumber(Scenes().Active()->Name().substr(0, 2)))
        labelLevelNumber->text = fmt::format("{}", *number);
}

void OverviewText::ShowFinds() {
    const Ref<DiscoverZoneManager> zones = FindFirst<DiscoverZoneManager>();
    // Comes first, so that the progress below is read from data built from the present zones.
    if (zones) zones->CreateDataFromZones();
    // A level without a zone manager counts as fully explored and shows 100%.
    labelExploredPercent->text = fmt::format("{}%", RoundToInt(100 * (zones ? zones->GetDiscoveryProgress() : 1)));

    if (!journal) journal = Journal::Find();
    // Brings the journal's totals per world up to date; the numbers for this level are worked out
    // separately below.
    journal->CalculateWorldNoteTotals();
    const int total = Loader::Instance()->levelSet->GetNoteCountForLevel(Scenes().Active()->Name());
    // Found notes are those no longer lying about: 5 in the level with 2 still waiting gives
    // "3/5". The floor of 0 covers scenes that hold more waiting notes than the level set lists.
    const int found = std::max(total - JournalEventTrigger::CountUndiscovered(), 0);
    labelJournalEntries->text = fmt::format("{}/{}", found, total);
}

void OverviewText::ShowQuest() {
    const GlobalSave& save = LiveSave();
    const bool isBetweenQuests = save.activeQuest == GlobalSave::kQuestEndingDue;
    // With a progress of 3, a running quest is number 4. Between quests it is number 3, the one
    // just done, that stays on show. The addition saturates, so a huge progress can't wrap round.
    labelCollectorQuest->text = QuestText(SaturatingAdd(save.questProgress, isBetweenQuests ? 0 : 1));

    const bool isBlank = labelCollectorQuest->text.empty();
    // A quest without text is never marked as done, which keeps the tick and the line off an empty
    // entry.
    const bool isDone = isBetweenQuests && !isBlank;
    // Hidden if blank, dimmed to 0.4 if done, otherwise full.
    collectorQuestCanvas->alpha = isBlank ? 0 : isDone ? kDoneQuestAlpha : 1;
    collectorCheckBox->SetEnabled(isDone);
    collectorQuestDoneGroup->SetActive(isDone);
    collectorQuestCrossline->SetActive(isDone);
}

std::string OverviewText::QuestText(int number) const {
    if (!dialogCollectorQuests || dialogCollectorQuests->sheets.empty()) return "";
    // Padded to three digits, so 7 looks for "quest007". Names are lowered before comparing, which
    // lets "Quest007" match.
    const std::string wanted = fmt::format("quest{:03}", number);
    // Only the first sheet is searched, and a matching conversation without rows is passed over.
    for (const DialogConvo& convo : dialogCollectorQuests->sheets.front().conversations) {
        if (Lowercase(convo.convoName) == wanted && !convo.rows.empty()) return convo.rows.front().text;
    }
    return "";
}

}  // namespace Tarnwick

template class Registered<Tarnwick::OverviewText>;
