#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// The frame rate, the machine and a list of shortcuts for developers, over a level. It shows while somebody holds both
/// item buttons, or left Ctrl and left Shift.
class CheatOverlay : public Component {
public:
    bool cheatsEnabled = true;
    float checkFrequency = 3;  ///< The real seconds over which frames are counted.

    static void Describe(Description<CheatOverlay>& self);

    /// Runs the selected entry.
    void CheatButtonClick();

private:
    void OnStart() override { Run(CountFrames()); }
    void OnOverlay() override;

    Sequence CountFrames();
    void ReadControls();
    void Draw() const;

    int selectedButton = 0;
    bool axisReset = true;  ///< The sticks have been at rest since the selection last moved.
    float lastCheatClick = 0;
    int currentFramerate = 0;
};

}  // namespace Tarnwick
