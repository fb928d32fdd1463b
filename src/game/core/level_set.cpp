/*
 * Answers questions about the campaign's worlds and level slots: which scenes to play, and which
 * notes, places and colours belong to a scene. Lookups by scene name go through WorldOf and
 * FindLevel, which know a slot by its first candidate, and fall back to a default when nothing
 * matches. Choices by world and number go through CandidatesOf. ChooseRandomLevel and
 * ChooseNextLevel remember their last answers in the resource itself, so their results depend on
 * earlier calls.
 */
#include "game/core/level_set.h"

#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "game/core/global_save.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kMapScene = "Map";

const LevelMapProperties* FindLevel(const WorldMapProperties& world, const std::string& levelName) {
    for (const LevelMapProperties& level : world.levels) {
        // Just the first candidate identifies a slot. For a slot with scenes A and B, B isn't
        // found here, though HasScene says yes to it.
        if (IndexOf(level.possibleLevels, levelName) == 0) return &level;
    }
    return nullptr;
}

}  // namespace

void MiniaturePalette::Describe(Description<MiniaturePalette>& self) {
    self.Field("floor", &MiniaturePalette::floor);
    self.Field("soft", &MiniaturePalette::soft);
    self.Field("hard", &MiniaturePalette::hard);
    self.Field("rock", &MiniaturePalette::rock);
    self.Field("base", &MiniaturePalette::base);
}

void LevelMapProperties::Describe(Description<LevelMapProperties>& self) {
    self.Field("levelName", &LevelMapProperties::levelName);
    self.Field("parentWorld", &LevelMapProperties::parentWorld);
    self.Field("possibleLevels", &LevelMapProperties::possibleLevels);
    self.Field("pivot", &LevelMapProperties::pivot);
    self.Field("totalNotes", &LevelMapProperties::totalNotes);
    self.Field("doors", &LevelMapProperties::doors);
}

void WorldMapProperties::Describe(Description<WorldMapProperties>& self) {
    self.Field("worldName", &WorldMapProperties::worldName);
    self.Field("worldType", &WorldMapProperties::worldType);
    self.Field("levels", &WorldMapProperties::levels);
    self.Field("worldColor", &WorldMapProperties::worldColor);
    self.Field("backgroundColor", &WorldMapProperties::backgroundColor);
    self.Field("loaderColor", &WorldMapProperties::loaderColor);
    self.Field("loaderTextColor", &WorldMapProperties::loaderTextColor);
    self.Field("miniature", &WorldMapProperties::miniature);
}

void LevelInfo::Describe(Description<LevelInfo>& self) {
    self.Field("myProperties", &LevelInfo::myProperties);
}

void LevelSet::Describe(Description<LevelSet>& self) {
    self.Field("worlds", &LevelSet::worlds);
}

// Derives the names from the world's type and the slot's position, overwriting whatever the fields
// held. Numbers start again in each world, so "level_1" occurs once per world, and reordering
// slots renames them.
void LevelSet::OnLoaded() {
    for (WorldMapProperties& world : worlds) {
        world.worldName = EnumName(world.worldType);
        int number = 0;
        for (LevelMapProperties& level : world.levels) level.levelName = fmt::format("level_{}", ++number);
    }
}

void LevelSet::CheckContent(std::vector<std::string>& faults) const {
    for (const WorldMapProperties& world : worlds) {
        for (const LevelMapProperties& level : world.levels) {
            // The test for an empty list is needed because CheckLevelDataExists is true for one. A
            // single missing scene among several is enough for a fault.
            if (level.possibleLevels.empty() || !CheckLevelDataExists(level.possibleLevels)) {
                faults.push_back(fmt::format("{} of {} lacks a scene.", level.levelName, world.worldName));
            }
        }
    }
}

World LevelSet::GetWorldByName(std::string_view name) {
    std::string cleaned = Lowercase(name);
    // Blanks go even from the middle, so " Dig Site" becomes "digsite" and matches below.
    std::erase_if(cleaned, [](char letter) { return HasText(" \t\r\n", {&letter, 1}); });
    if (cleaned == "digsite") return World::DigSite;
    if (cleaned == "mushroom") return World::Mushroom;
    if (cleaned == "lava") return World::Lava;
    // "town" is a known name for the lab and passes quietly. Other names also end as the lab, but
    // with a warning.
    if (cleaned != "town") Log::Warning("Name: {} not found, returned Lab by default", cleaned);
    return World::Lab;
}

std::vector<std::string> LevelSet::ChooseAllLevels() const {
    std::vector<std::string> chosen;
    for (const WorldMapProperties& world : worlds) {
        // The growing list is passed along, so a scene taken in one world is avoided in later ones
        // too. Each slot adds exactly one entry, an empty string if it has no candidates, which
        // keeps positions in the result in step with the slots.
        for (const LevelMapProperties& level : world.levels)
            chosen.push_back(GetUniqueRandomLevel(chosen, level.possibleLevels));
    }
    return chosen;
}

std::string LevelSet::GetUniqueRandomLevel(const std::vector<std::string>& alreadyUsedLevels,
                                           std::vector<std::string> choices) {
    // The last candidate is a reserve: it is drawn only when all before it are taken.
    while (choices.size() > 1) {
        // With A, B and C, the draw is between A and B. If A comes up but is taken, it is erased
        // and B is left to draw; if B is taken too, C is returned without a check.
        const auto drawn = choices.begin() + Random().Index(choices.size() - 1);
        if (!Contains(alreadyUsedLevels, *drawn)) return *drawn;
        choices.erase(drawn);
    }
    return choices.empty() ? "" : choices.front();
}

std::string LevelSet::ChooseRandomLevel(World chosenWorld, int levelNumber) {
    // This test serves the warning. A wrong level number in a known world passes it and yields no
    // candidates below.
    if (!WorldOfType(chosenWorld)) {
        Log::Warning("LevelSet.ChooseRandomLevel failed because WorldMapProperties for {} weren't found!",
                     EnumName(chosenWorld));
        return "";
    }
    std::vector<std::string> candidates = CandidatesOf(chosenWorld, levelNumber);
    // Leaves out the scene that the last call gave, so that it doesn't come twice running. A lone
    // candidate stays, since there would be nothing left to pick.
    if (candidates.size() > 1) EraseFirst(candidates, previousRandomChoice);
    return previousRandomChoice = Random().Pick(candidates);
}

std::string LevelSet::ChooseNextLevel(World chosenWorld, int levelNumber, const std::string& currentLevel) {
    // The same slot as last time continues its round. The test for an empty round also keeps the
    // remainder below from dividing by zero.
    if (!possibleLevels.empty() && chosenWorld == previousWorld && levelNumber == previousLevelNumber) {
        // Three scenes give the places 0, 1, 2 and then 0 again. The order isn't shuffled anew and
        // `currentLevel` plays no part until another slot is asked for.
        prevPossibleSelectionIndex = (prevPossibleSelectionIndex + 1) % possibleLevels.size();
        return possibleLevels[prevPossibleSelectionIndex];
    }
    possibleLevels = CandidatesOf(chosenWorld, levelNumber);
    Random().Shuffle(possibleLevels);
    // Moves the current scene from the front to the back, so that the round opens with another: B,
    // A, C becomes A, C, B when B is current. With one scene the rotation changes nothing and that
    // scene is given again.
    if (IndexOf(possibleLevels, currentLevel) == 0) std::ranges::rotate(possibleLevels, possibleLevels.begin() + 1);
    previousWorld = chosenWorld;
    previousLevelNumber = levelNumber;
    prevPossibleSelectionIndex = 0;
    // A slot without candidates answers with the current level, not with an empty name.
    return possibleLevels.empty() ? currentLevel : possibleLevels.front();
}

bool LevelSet::CheckLevelDataExists(const std::vector<std::string>& levelsToCheck) const {
    return std::ranges::all_of(levelsToCheck, [](const std::string& scene) { return Scenes().Exists(scene); });
}

int LevelSet::LevelCount() const {
    int count = 0;
    for (const WorldMapProperties& world : worlds) count += world.levels.size();
    return count;
}

bool LevelSet::HasScene(const std::string& sceneName) const {
    for (const WorldMapProperties& world : worlds) {
        for (const LevelMapProperties& level : world.levels) {
            if (Contains(level.possibleLevels, sceneName)) return true;
        }
    }
    return false;
}

World LevelSet::GetWorldTypeOfLevel(const std::string& levelName) const {
    const WorldMapProperties* world = WorldOf(levelName);
    return world ? world->worldType : World::Lab;
}

World LevelSet::GetWorldTypeOfLevel(int levelNumber) const {
    // This number is a slot of the save, counted through the whole campaign, unlike the
    // `levelNumber` within a world that ChooseRandomLevel takes.
    return GetWorldTypeOfLevel(LiveSave().GetLevelName(levelNumber));
}

LevelMapProperties* LevelSet::GetLevelProperties(const std::string& levelName) {
    // Casting const away is sound because this overload runs on a non-const object, which owns the
    // slot found.
    return const_cast<LevelMapProperties*>(std::as_const(*this).GetLevelProperties(levelName));
}

const LevelMapProperties* LevelSet::GetLevelProperties(const std::string& levelName) const {
    const WorldMapProperties* world = WorldOf(levelName);
    return world ? FindLevel(*world, levelName) : nullptr;
}

int LevelSet::GetNoteCountForLevel(const std::string& levelName) const {
    const LevelMapProperties* level = GetLevelProperties(levelName);
    return level ? level->totalNotes : 0;
}

Vec3 LevelSet::GetOffsetForLevel(const std::string& levelName) const {
    const LevelMapProperties* level = GetLevelProperties(levelName);
    // The map's y becomes depth in the scene: a pivot of (3, 5) gives (3, 0, 5).
    return level ? Vec3(level->pivot.x, 0, level->pivot.y) : Vec3();
}

Color LevelSet::GetColorForLevel(const std::string& levelName) const {
    return levelName == kMapScene ? kBlack : ColorOf(levelName, &WorldMapProperties::worldColor);
}

Color LevelSet::GetLoaderColorForLevel(const std::string& levelName) const {
    // Black doubles as "no colour of its own": Loader::SetLoadScreen then keeps the colour it has.
    // A world whose loader colour is exactly opaque black would be treated the same way.
    return levelName == kMapScene ? kBlack : ColorOf(levelName, &WorldMapProperties::loaderColor);
}

Color LevelSet::GetLoaderTextColorForLevel(const std::string& levelName) const {
    return levelName == kMapScene ? kBlack : ColorOf(levelName, &WorldMapProperties::loaderTextColor);
}

Color LevelSet::GetBGColorForLevel(const std::string& levelName) const {
    return ColorOf(levelName, &WorldMapProperties::backgroundColor);
}

MiniaturePalette LevelSet::GetPaletteForLevel(const std::string& levelName) const {
    const WorldMapProperties* world = WorldOf(levelName);
    return world ? world->miniature : MiniaturePalette();
}

Color LevelSet::GetColorForWorld(World thisWorld) const {
    const WorldMapProperties* world = WorldOfType(thisWorld);
    // An unknown world is white here, whereas an unknown scene is black in the lookups above.
    return world ? world->worldColor : kWhite;
}

const WorldMapProperties* LevelSet::WorldOf(const std::string& levelName) const {
    const auto found = std::ranges::find_if(worlds, [&](const auto& world) { return FindLevel(world, levelName); });
    // Points into `worlds`, so the result holds only until that vector is changed. If two worlds
    // list the scene first in a slot, the earlier world wins.
    return found == worlds.end() ? nullptr : &*found;
}

const WorldMapProperties* LevelSet::WorldOfType(World type) const {
    const auto found = std::ranges::find(worlds, type, &WorldMapProperties::worldType);
    return found == worlds.end() ? nullptr : &*found;
}

std::vector<std::string> LevelSet::CandidatesOf(World type, int levelNumber) const {
    const WorldMapProperties* world = WorldOfType(type);
    // Numbers start at 1, so 1 reads index 0, and 0 or less is refused before the subtraction.
    if (!world || levelNumber < 1 || !HasIndex(world->levels, levelNumber - 1)) return {};
    // Returns a copy, which callers shuffle and erase from without touching the campaign.
    return world->levels[levelNumber - 1].possibleLevels;
}

Color LevelSet::ColorOf(const std::string& levelName, Color WorldMapProperties::*color) const {
    const WorldMapProperties* world = WorldOf(levelName);
    // The member pointer chooses which of the world's colours is read, so the public getters share
    // one lookup and one fallback.
    return world ? world->*color : kBlack;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::LevelSet>;
template class Registered<Tarnwick::LevelInfo>;
