/*
 * Turns the live objects and grid of a level into stored files, and stored files back into
 * objects. Saving walks over the `SaveWithLevel` objects, drops those that `ReasonToSkip` names,
 * and writes the rest as JSON beside a PNG of the grid. Loading prefers what the player saved and
 * falls back on what shipped with the game. The two halves must agree on the level's name, since
 * it is the key for both files.
 */
#include "engine/render/texture.h"
#include "game/core/loader.h"
#include "game/core/save_with_level.h"
#include "game/core/saver.h"
#include "game/grid/level_grid.h"
#include "game/progression/journal_event_trigger.h"

namespace Tarnwick {
namespace {

const Bounds kLevelBounds{{0, -25, 0}, {50, 25, 50}};
/// Levels are 50 cells wide; an image far beyond that is no grid.
constexpr int kLargestGridImage = 256;

/// Why the level's record leaves it out, if it does.
const char* ReasonToSkip(const SaveWithLevel& object) {
    if (!object.Object().IsActive() || object.Object().IsDying()) return "is inactive, not saving it.";
    // Lost, broken or used up, and only waiting for its last effect: a load mustn't bring it back.
    if (object.IsOnItsWayOut()) return "is on its way out, not saving it.";
    if (Loader::OutOfBounds(object.Position())) return "is out of level bounds, not saving it.";
    // The elevator writes its cargo itself; if the level's record held it too, the next load would
    // create it twice.
    if (object.inElevator) return "is in the elevator, so I'm going to let the elevator take care of it.";
    return nullptr;
}

}  // namespace

bool Loader::OutOfBounds(Vec3 position) {
    return !kLevelBounds.Contains(position);
}

void Loader::SaveLevelData(const std::string& levelName, bool toResources) {
    TellMeAboutIt("Saving LevelData to " + levelName);
    LevelData record{.undiscoveredNotes = JournalEventTrigger::CountUndiscovered(),
                     .saveVersion = tempLevelSaveVersion};
    // A level that was loaded without a version takes that of the shipped record, so that the
    // saved one carries it from now on.
    if (record.saveVersion.empty())
        record.saveVersion = GetLevelData(levelName, true).value_or(LevelData()).saveVersion;

    // Inactive objects are looked up too, so that the log can say why they were left out.
    for (const Ref<SaveWithLevel>& object : FindAll<SaveWithLevel>(Inactive::Include)) {
        if (const char* reason = ReasonToSkip(*object)) {
            TellMeAboutIt(fmt::format("SaveLevelData: {} {}", object->Name(), reason), object.Get());
        } else {
            TellMeAboutIt(fmt::format("SaveWithLevel: Saving item '{}'", object->Name()), object.Get());
            // One object that can't describe itself must not cost the whole level.
            Guarded(object.Get(), [&] { record.levelObjects.push_back(object->ToLevelObject()); });
        }
    }

    const Ref<LevelGrid> grid = LevelGrid::Instance();
    TellMeAboutIt(grid ? "SaveLevelData: Found a LevelGrid, saving that..."
                       : "There's no LevelGrid here, so I won't be saving that.");
    if (toResources) return;
    const Ref<Saver> saver = Saver::Instance();
    if (grid) saver->SaveByteData(grid->GetGridTexture().EncodePng(Channels::Rgb), SaveType::LevelGridPNG, levelName);
    saver->SaveTextData(ToJson(record), SaveType::LevelDataJSON, levelName);
}

std::optional<LevelData> Loader::GetLevelData(const std::string& levelName, bool getResourceVersionOnly) {
    if (!getResourceVersionOnly) {
        if (auto saved = Saver::Instance()->LoadRecord<LevelData>(SaveType::LevelDataJSON, levelName)) return saved;
    }
    // The shipped file's name is the prefix, the level and a suffix put together: with the default
    // prefix, a level named `Cave` is looked for as `LevelJSON/CaveObjects`, and its grid as
    // `LevelJSON/CaveGrid`. If there is none, the callers here go on with an empty record.
    if (const auto shipped = Resources().Text(pathParams->editorLevelResourceDirShort + levelName + "Objects")) {
        return FromJson<LevelData>(*shipped);
    }
    Log::Warning(*this, "Level {} doesn't have a JSON file. Create one in Editor using File > Generate LevelData",
                 levelName);
    return std::nullopt;
}

Image Loader::GetLevelGridTexture(const std::string& levelName) {
    const Ref<Saver> saver = Saver::Instance();
    if (const std::string bytes = saver->LoadByteData(SaveType::LevelGridPNG, levelName); !bytes.empty()) {
        if (auto saved = Image::Decode(bytes, kLargestGridImage)) return std::move(*saved);
        // A saved image that can't be decoded is set aside, and the level gets its shipped grid
        // instead. The saved objects are read separately and aren't affected by this.
        saver->SetAside(SaveType::LevelGridPNG, levelName);
    }
    const auto shipped = Resources().Find<Texture>(pathParams->editorLevelResourceDirShort + levelName + "Grid");
    return shipped ? shipped->GetImage() : Image(1, 1);
}

void Loader::SpawnLevelObjects(const std::vector<LevelObject>& levelObjects, std::optional<Vec3> offset) {
    TellMeAboutIt(fmt::format("Spawning {} Level Objects", levelObjects.size()));
    for (const LevelObject& saved : levelObjects) {
        const Ref<SceneObject> object = SpawnLevelObject(saved, {}, offset.value_or(Vec3()));
        // This comes after the object has taken in its extra data, so it can shift positions that
        // it has just read. It is skipped without an offset, and for entries that couldn't be
        // spawned.
        if (offset && object && object->Get<SaveWithLevel>()) object->Get<SaveWithLevel>()->ProcessOffset(*offset);
    }
    TellMeAboutIt(fmt::format("Spawned {} SaveWithLevel LevelObjects into scene.", levelObjects.size()));
}

void Loader::RemoveSaveObjectsFromScene() {
    // This takes in the elevator's cargo and inactive objects as well, so whatever is to be kept
    // must be saved before the call.
    const std::vector<Ref<SaveWithLevel>> objects = FindAll<SaveWithLevel>(Inactive::Include);
    for (const Ref<SaveWithLevel>& object : objects) object->Object().Destroy();
    TellMeAboutIt(fmt::format("Removed {} live SaveWithLevel LevelObjects from the scene.", objects.size()));
}

}  // namespace Tarnwick
