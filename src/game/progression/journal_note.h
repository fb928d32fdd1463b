#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Picture;
class TextLabel;
}  // namespace Engine

namespace Tarnwick {

/// One entry of the journal: a faint outline until it has been found and shown, then a drawing with its text.
class JournalNote : public Component {
public:
    std::string noteName;
    bool shouldShow = false;
    World worldType = World::DigSite;
    Color lockedColor{0, 0, 0, 0.2f};

    static void Describe(Description<JournalNote>& self);

    bool IsUnlocked() const;
    void SetNoteActive(bool active) { SetAllColors(active ? 1 : 0); }
    void GoFaded() { SetAllColors(0); }
    /// From locked at 0 to fully drawn at 1. Texts, and pictures tagged "FadeInvis", have no outline; texts tagged
    /// "WhileLocked" show only on a page still to be found.
    void SetAllColors(float amount);
    /// In real seconds.
    Sequence FadeIn(float fadeInTime);

private:
    void OnCreate() override;
    void OnEnable() override;

    // What lies below it, with the colours that content gave it.
    std::vector<Color> imageColors;
    std::vector<Ref<Picture>> imageComponents;
    std::vector<Color> textColors;
    std::vector<Ref<TextLabel>> textMeshComponents;
};

}  // namespace Tarnwick
