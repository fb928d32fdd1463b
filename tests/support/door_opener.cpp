#include "support/door_opener.h"

#include "game/fossils/fossil_piece.h"
#include "game/fossils/schematic_door.h"
#include "game/fossils/schematic_door_template.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {

namespace {

/// On an outline that it fills; one that has been knocked askew is loose again.
bool IsInPlace(const FossilPiece& piece) {
    return std::ranges::any_of(piece.onTemplates, [](const Ref<SchematicDoorTemplate>& outline) {
        return outline && outline->IsTemplateComplete();
    });
}

}  // namespace

Ref<FossilPiece> DoorOpener::Unearth(std::string_view name) {
    for (int tiles = 0; tiles < 150; ++tiles) {
        std::vector<Ref<FossilPiece>> loose = FindAll<FossilPiece>();
        std::erase_if(loose, [&](Ref<FossilPiece> piece) {
            return !piece->Name().starts_with(name) || IsInPlace(*piece) || piece->SocketCheck();
        });
        const Vec3 here = GameTest::Player()->Position();
        std::ranges::stable_sort(loose, {}, [&](Ref<FossilPiece> piece) { return Distance(piece->Position(), here); });
        for (const Ref<FossilPiece>& piece : loose) {
            if (Distance(piece->Position(), workplace) < reach && explorer.Approach(piece->Position())) return piece;
        }
        const std::optional<Int2> dirt = explorer.DirtNear(workplace);
        if (!dirt || !explorer.DigOut(*dirt)) break;
    }
    ADD_FAILURE() << "Found no " << name;
    return {};
}

bool DoorOpener::Fill(Ref<SchematicDoorTemplate> outline) {
    const std::string wanted = outline->desiredPiece->Name();
    // A piece that a crawler eats on the way is looked for again.
    for (int tries = 0;; ++tries) {
        const Ref<FossilPiece> piece = Unearth(wanted);
        if (!piece) return false;
        // Moss holds a piece fast; dirt does not matter to an outline.
        if (piece->mossy && !explorer.BrushClean(piece)) {
            ADD_FAILURE() << "Could not brush the moss off " << wanted;
            return false;
        }
        if (explorer.Haul(piece, outline->Position(), outline->Object().Euler().y)) break;
        if (piece || tries == 2) {
            ADD_FAILURE() << "Could not bring " << wanted << " to its outline";
            return false;
        }
    }
    // Off the slab again, before the pieces laid round the digger hem it in.
    (void)explorer.GoTo(workplace);
    return true;
}

bool DoorOpener::Open(Ref<SchematicDoor> door) {
    // A piece that is knocked off its outline while the next is hauled in is put back, as a player would.
    for (int round = 0; round < 3 && !door->opened; ++round) {
        for (const Ref<SchematicDoorTemplate>& outline : door->templates) {
            if (door->opened || outline->IsTemplateComplete()) continue;
            if (!Fill(outline)) return false;
            if (!game.RunUntil([&] { return door->opened || outline->IsTemplateComplete(); }, 3)) {
                ADD_FAILURE() << outline->desiredPiece->Name() << " does not lie on its outline";
                return false;
            }
        }
        game.RunSeconds(1);
    }
    if (!door->opened) {
        for (const Ref<SchematicDoorTemplate>& outline : door->templates) {
            if (!outline->IsTemplateComplete())
                ADD_FAILURE() << outline->desiredPiece->Name() << " keeps leaving its outline";
        }
        return false;
    }
    return game.RunUntil([] { return GameTest::Player()->allowInput; });
}

}  // namespace Tarnwick
