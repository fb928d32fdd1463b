#pragma once

#include "engine/audio/sound_path.h"
#include "game/core/prelude.h"

namespace Engine {
class Slider;
}  // namespace Engine

namespace Tarnwick {

class CutoutAnimationInterface;
class JournalNote;
class JournalNotePage;

/// Turns the journal's pages, and has the new notes of the open page drawn in.
class JournalSlider : public Component {
public:
    Ref<CutoutAnimationInterface> bookAnimation;
    SceneEvent onPageLeft;
    SceneEvent onPageRight;
    std::string animClipPageRight;
    std::string animClipPageLeft;
    float pageLeftDelay = 0;
    float pageRightDelay = 0;
    std::vector<Ref<JournalNotePage>> notePages;  ///< The last is the score page, shut until the game is finished.
    SoundPath audioPageTurn = "event:/UI/Journal_PageTurn";

    static void Describe(Description<JournalSlider>& self);

    void SliderChanged(float newValue);
    void SetPageTo(Ref<JournalNotePage> notePage);
    /// Turns to the page that the slider stands at, if none is open.
    void EnsurePageIsShown();
    void HideAllPages();

    /// These three give none if the book has no such note.
    Ref<JournalNote> GetJournalNote(const std::string& noteName) const;
    Ref<JournalNotePage> GetPageOfJournalNote(Ref<JournalNote> note) const;
    Ref<JournalNotePage> GetPageOfJournalNote(const std::string& noteName) const;
    /// The note if it is on a page; otherwise none, with a warning.
    Ref<JournalNote> FindNoteToShow(const std::string& noteName) const;

    /// After real seconds.
    Sequence InvokeWithDelay(SceneEvent event, float delay);
    Sequence ShowNewNotes(Ref<JournalNotePage> page);

private:
    static constexpr int kNoPage = -1;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void TurnTo(int page);
    void OpenAt(int page);
    void MoveHandleTo(int page);

    Ref<Slider> mySlider;
    int previousPageNumber = kNoPage;
    bool isMovingHandle = false;
    SequenceHandle showingNewNotes;
};

}  // namespace Tarnwick
