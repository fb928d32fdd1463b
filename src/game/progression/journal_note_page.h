#pragma once

#include "game/core/prelude.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Tarnwick {

class JournalNote;

/// One spread of the journal, which fades in and out as the book is leafed through.
class JournalNotePage : public Component {
public:
    Ref<CanvasGroup> myCanvas;
    float fadeTime = 0.4f;  ///< Real seconds.

    static void Describe(Description<JournalNotePage>& self);

    void Show();
    void Hide();
    void HideFast();
    /// Fades to that opacity. A page waits for the one before it to go, and switches itself off at 0.
    Sequence TweenTo(float value);

    void CacheNoteReferences();
    const std::vector<Ref<JournalNote>>& ContainedNotes();

protected:
    void OnEnable() override { FadeTo(1); }

private:
    void OnDisable() override;

    void FadeTo(float value);

    bool hasNoteRefs = false;
    std::vector<Ref<JournalNote>> containedNotes;
};

}  // namespace Tarnwick
