#pragma once

#include "support/explorer.h"

namespace Tarnwick {

class SchematicDoor;
class SchematicDoorTemplate;

/// Opens a level's schematic door as one player would: finds each piece that it wants near a spot of the level,
/// digs for it if need be, brushes off any moss, and hauls it onto its outline.
class DoorOpener {
public:
    DoorOpener(GameTest& game, Explorer& explorer) : game(game), explorer(explorer) {}

    /// The spot near which pieces are looked for and dug; a piece further than `reach` from it is left alone.
    Vec3 workplace;
    float reach = 14;

    /// The nearest loose piece whose name begins so, dug for if need be; none, with a failure, if none turns up.
    Ref<FossilPiece> Unearth(std::string_view name);
    /// Fills every outline of the door, and waits for it to open and to let the players go.
    [[nodiscard]] bool Open(Ref<SchematicDoor> door);

private:
    /// Brings a piece that the outline wants onto it.
    bool Fill(Ref<SchematicDoorTemplate> outline);

    GameTest& game;
    Explorer& explorer;
};

}  // namespace Tarnwick
