/*
 * Shows a board item's note, and the string leading from it, according to the schematics completed
 * in the save. This is settled once, shortly after the start, and not followed afterwards.
 */
#include "game/progression/questboard_item.h"

#include "game/fossils/authored_schematic.h"
#include "game/players/player_manager.h"
#include "game/progression/string_line.h"

namespace Tarnwick {

void QuestboardItem::Describe(Description<QuestboardItem>& self) {
    self.Field("mySchematic", &QuestboardItem::mySchematic);
    self.Field("note", &QuestboardItem::note);
    self.Field("murderString", &QuestboardItem::murderString);
}

Sequence QuestboardItem::PinUp() {
    co_await FrameEnd();
    co_await FrameEnd();
    // Without a player manager the note and string stay as the scene has them.
    if (!PlayerManager::Instance()) co_return;
    note->SetActive(IsComplete());
    // The string needs both ends complete. LeadsToCompleteItem reads murderString unchecked, so it
    // may be called only after this test.
    if (murderString) murderString->Object().SetActive(IsComplete() && LeadsToCompleteItem());
}

bool QuestboardItem::IsComplete() const {
    return mySchematic && LiveSave().IsSchematicComplete(mySchematic->name);
}

bool QuestboardItem::LeadsToCompleteItem() const {
    const Ref<SceneObject> end = murderString->stringTarget;
    // The string ends at a child of the other item, so the item is sought one level up. A missing
    // target or parent counts as incomplete.
    if (!end || !end->Parent()) return false;
    const Ref<QuestboardItem> other = end->Parent()->Get<QuestboardItem>();
    return other && other->IsComplete();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::QuestboardItem>;
