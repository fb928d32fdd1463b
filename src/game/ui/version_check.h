#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Asks the version host, if there is one, for the latest version, and shows a notice if that is newer than this.
class VersionCheck : public Component {
public:
    std::vector<Ref<SceneObject>> messageComponents;

    static void Describe(Description<VersionCheck>& self);
    /// The nine digits of d.dddd.dd.dd as one number; -1 for another text.
    static int VersionAsInt(std::string_view version);
    bool IsWaiting() const { return checking.IsRunning(); }

private:
    void OnStart() override;

    Sequence Check();
    void ShowNotice(bool shown);

    SequenceHandle checking;
};

/// Writes the running version into the label on its object.
class DisplayVersionNum : public Component {
private:
    void OnStart() override;
};

}  // namespace Tarnwick
