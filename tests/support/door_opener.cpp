#include "support/door_opener.h"

#include "game/fossils/fossil_piece.h"
#include "game/fossils/schematic_door.h"
#include "game/fossils/schematic_door_template.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {

Ref<FossilPiece> DoorOpener::Unearth(std::string_view name) {
    for (int tiles = 0; tiles < 150; ++tiles) {
        std::vector<Ref<FossilPiece>> loose = FindAll<FossilPiece>();
        std::erase_if(loose, [&](Ref<FossilPiece> piece) {
            return !piece->Name().starts_with(name) || piece->OnSlab() || piece->SocketCheck();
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

bool DoorOpener::Open(Ref<SchematicDoor> door) {
    for (const Ref<SchematicDoorTemplate>& outline : door->templates) {
        const std::string wanted = outline->desiredPiece->Name();
        // A piece that a crawler eats on the way is looked for again.
        for (int tries = 0; !door->opened && !outline->IsTemplateComplete(); ++tries) {
            const Ref<FossilPiece> piece = Unearth(wanted);
            if (!piece) return false;
            // Moss holds a piece fast; dirt does not matter to an outline.
            if (piece->mossy && !explorer.BrushClean(piece)) {
                ADD_FAILURE() << "Could not brush the moss off " << wanted;
                return false;
            }
            if (!explorer.Haul(piece, outline->Position(), outline->Object().Euler().y)) {
                if (!piece && tries < 3) continue;
                ADD_FAILURE() << "Could not bring " << wanted << " to its outline";
                return false;
            }
            if (!game.RunUntil([&] { return door->opened || outline->IsTemplateComplete(); }, 3)) {
                if (!piece && tries < 3) continue;
                ADD_FAILURE() << wanted << " does not lie on its outline";
                return false;
            }
        }
    }
    game.RunSeconds(1);
    return door->opened && game.RunUntil([] { return GameTest::Player()->allowInput; });
}

}  // namespace Tarnwick
