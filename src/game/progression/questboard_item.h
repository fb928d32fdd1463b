#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class AuthoredSchematic;
class StringLine;

/// A place on the lab's board, where a note is pinned up once its schematic has been completed.
class QuestboardItem : public Component {
public:
    Asset<AuthoredSchematic> mySchematic;
    Ref<SceneObject> note;
    Ref<StringLine> murderString;  ///< Leads to a child of another item, and shows when both notes do.

    static void Describe(Description<QuestboardItem>& self);

private:
    void OnStart() override { Run(PinUp()); }

    Sequence PinUp();
    bool IsComplete() const;
    bool LeadsToCompleteItem() const;
};

}  // namespace Tarnwick
