/*
 * Works out which fossil piece the unopened doors still lack and spawns it. GetNeededFossil
 * gathers the missing names, picks one at random and looks up its template; when nothing is
 * missing it falls back on a piece from a randomly drawn door. SpawnNeededFossil puts a copy above
 * this object and plays a sound.
 */
#include "game/progression/guess_desired_fossil.h"

#include "engine/audio/sound.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/schematic_door.h"
#include "game/fossils/schematic_door_template.h"

namespace Tarnwick {
namespace {

constexpr float kSpawnHeight = 2;

/// The big or the other pieces that empty outlines want and of which none lies loose.
std::vector<std::string> MissingNames(bool big) {
    std::vector<std::string> names;
    for (const Ref<SchematicDoor>& door : FindAll<SchematicDoor>()) {
        if (door->opened) continue;
        for (const Ref<SchematicDoorTemplate>& outline : door->templates) {
            if (!outline || outline->IsTemplateComplete() || !outline->desiredPiece) continue;
            // A name is listed once however many outlines want it, so a single loose piece of that
            // name strikes it out below.
            if (outline->desiredPiece->IsBig() == big) AddUnique(names, outline->desiredPiece->Name());
        }
    }
    // A fresh search finds every piece, however it came into the level.
    for (const Ref<FossilPiece>& piece : FindAll<FossilPiece>()) {
        // A piece on a slab or about to be destroyed doesn't count as loose, and its name stays on
        // the list.
        if (!piece->OnSlab() && !piece->Object().IsDying()) EraseFirst(names, piece->Name());
    }
    return names;
}

Ref<FossilPiece> AnyWantedPiece(bool allowBig) {
    const Ref<SchematicDoor> door = Random().Pick(FindAll<SchematicDoor>());
    const Ref<SchematicDoorTemplate> outline = door ? Random().Pick(door->templates) : nullptr;
    const Ref<FossilPiece> piece = outline ? outline->desiredPiece : nullptr;
    // There is one draw only: an outline without a piece, or a big piece when allowBig is false,
    // gives null and no second try.
    return piece && (allowBig || !piece->IsBig()) ? piece : nullptr;
}

}  // namespace

void GuessDesiredFossil::Describe(Description<GuessDesiredFossil>& self) {
    self.Operation("SpawnNeededFossil", &GuessDesiredFossil::SpawnNeededFossil);
}

Ref<FossilPiece> GuessDesiredFossil::GetNeededFossil(bool allowBig) const {
    std::vector<std::string> missing;
    if (allowBig) missing = MissingNames(true);
    if (missing.empty()) missing = MissingNames(false);
    if (missing.empty()) return AnyWantedPiece(allowBig);

    const std::string name = Random().Pick(missing);
    if (const Ref<SceneObject> found = Resources().Template(name)) return found->Get<FossilPiece>();
    // A name without a template ends in null, which SpawnNeededFossil takes as nothing to spawn.
    Log::Warning("Resource is null, tried to load {}", name);
    return {};
}

void GuessDesiredFossil::SpawnNeededFossil() {
    const Ref<FossilPiece> piece = GetNeededFossil(true);
    if (!piece) return;
    // Outlines know a piece by its name.
    Instantiate(piece, {Position() + kUp * kSpawnHeight, Object().Rotation()})->Object().name = piece->Name();
    Sound().PlayOneShot("event:/SFX/Fishbag_Fossil_Appear", Position());
}

}  // namespace Tarnwick

template class Registered<Tarnwick::GuessDesiredFossil>;
