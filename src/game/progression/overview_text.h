#pragma once

#include "game/core/prelude.h"

namespace Engine {
class CanvasGroup;
class Picture;
class TextLabel;
}  // namespace Engine

namespace Tarnwick {

class DialogContent;
class Journal;
class UseTextBank;

/// Fills in the journal's first spread: where the players are, what they have found there, and the collector's wish.
class OverviewText : public Component {
public:
    Ref<UseTextBank> worldTextBank;
    Ref<SceneObject> labelLevel;
    Ref<TextLabel> labelLevelNumber;
    Ref<SceneObject> labelExplored;
    Ref<TextLabel> labelExploredPercent;
    Ref<SceneObject> journalEntryGroup;
    Ref<TextLabel> labelJournalEntries;
    Ref<Journal> journal;                        ///< Found if none.
    Asset<DialogContent> dialogCollectorQuests;  ///< The first rows of "Quest001" and so on are shown.
    Ref<TextLabel> labelCollectorQuest;
    Ref<Picture> collectorCheckBox;
    Ref<SceneObject> labImage;
    Ref<CanvasGroup> collectorQuestCanvas;
    Ref<SceneObject> collectorQuestDoneGroup;
    Ref<SceneObject> collectorQuestCrossline;

    static void Describe(Description<OverviewText>& self);

private:
    void OnEnable() override;

    void ShowPlace();
    void ShowFinds();
    void ShowQuest();
    /// Counting from 1; empty where there is no such quest.
    std::string QuestText(int number) const;
};

}  // namespace Tarnwick
