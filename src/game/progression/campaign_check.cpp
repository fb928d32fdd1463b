// What the content check holds the campaign to: every door has its note on the lab's board, every idol and every
// quest can be found, the counted achievements ask for no more than the levels hold, and the map knows the doors.

#include <set>

#include "engine/scene/content_check.h"
#include "game/core/level_set.h"
#include "game/core/loader.h"
#include "game/fossils/authored_schematic.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/schematic_door.h"
#include "game/grid/item_drop.h"
#include "game/grid/item_drop_set.h"
#include "game/players/player_manager.h"
#include "game/progression/cheevo.h"
#include "game/progression/cheevo_manager.h"
#include "game/progression/cheevo_tracker.h"
#include "game/progression/journal_event_trigger.h"
#include "game/progression/quest_set.h"
#include "game/progression/questboard_item.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kLab = "Lab";
constexpr std::string_view kIdol = "Idol";

/// The scenes of the campaign, in its order, as the game's managers name it.
struct Campaign {
    Ref<SceneObject> game;
    std::vector<std::string> levels;

    // Without the game's template, its loader or a level set, `levels` stays empty, and
    // CheckCampaign takes that as nothing to check.
    explicit Campaign(const CheckedScenes& scenes) : game(Resources().Template("Game")) {
        const Ref<Loader> loader = game ? game->Get<Loader>() : nullptr;
        if (!loader || !loader->levelSet) return;
        for (const WorldMapProperties& world : loader->levelSet->worlds) {
            for (const LevelMapProperties& level : world.levels) {
                for (const std::string& scene : level.possibleLevels) {
                    // Scenes that aren't among the checked ones are left out, so the rules judge
                    // only what can be looked into.
                    if (scenes.contains(scene)) levels.push_back(scene);
                }
            }
        }
    }

    // Looks through inactive children too, and gives null when the template or the component is
    // lacking. The callers then skip their check.
    template <class T>
    Ref<T> Manager() const {
        return game ? game->GetInChildren<T>(Inactive::Include) : nullptr;
    }
};

// Gathers the components of a scene from all its roots and what is below them, inactive objects
// included. A scene that isn't among the checked ones gives an empty list, not a fault.
template <class T>
std::vector<Ref<T>> AllIn(const CheckedScenes& scenes, std::string_view scene) {
    std::vector<Ref<T>> found;
    const auto roots = scenes.find(std::string(scene));
    if (roots == scenes.end()) return found;
    for (const Ref<SceneObject>& root : roots->second)
        std::ranges::copy(root->GetAllInChildren<T>(Inactive::Include), std::back_inserter(found));
    return found;
}

/// Each door of the campaign has a note of its own on the board, and each note belongs to a door.
void CheckQuestBoard(const Campaign& campaign, const CheckedScenes& scenes, std::vector<std::string>& faults) {
    // Names of schematics are the key on both sides. The doors must all be gathered before the
    // notes are compared, and the notes before the last pass. With doors A and B and notes A, A
    // and C, the second A is a duplicate, C has no door, and B has no note.
    std::set<std::string> doors;
    for (const std::string& level : campaign.levels) {
        for (const Ref<SchematicDoor>& door : AllIn<SchematicDoor>(scenes, level)) {
            // insert() reports false in `second` when the name was there already. Doors without a
            // schematic are passed over.
            if (door->schematic && !doors.insert(door->schematic->name).second)
                faults.push_back(fmt::format("{} has a second door of {}, which the board can't tell apart.", level,
                                             door->schematic->name));
        }
    }
    std::set<std::string> notes;
    for (const Ref<QuestboardItem>& item : AllIn<QuestboardItem>(scenes, kLab)) {
        // The order of the branches matters: the later ones dereference the schematic, and a note
        // is recorded only once its door is known.
        if (!item->mySchematic) {
            faults.push_back(fmt::format("The quest board's '{}' names no schematic.", item->Object().name));
        } else if (!doors.contains(item->mySchematic->name)) {
            faults.push_back(fmt::format("The quest board's '{}' names {}, which no door of the campaign has.",
                                         item->Object().name, item->mySchematic->name));
        } else if (!notes.insert(item->mySchematic->name).second) {
            faults.push_back(fmt::format("The quest board has two notes for {}.", item->mySchematic->name));
        }
    }
    for (const std::string& level : campaign.levels) {
        for (const Ref<SchematicDoor>& door : AllIn<SchematicDoor>(scenes, level)) {
            if (door->schematic && !notes.contains(door->schematic->name))
                faults.push_back(
                    fmt::format("{}'s door of {} has no note on the lab's quest board.", level, door->schematic->name));
        }
    }
}

// Searches the level's object record for an exact asset name. A level without a record counts as
// one that doesn't hold the asset.
bool RecordHolds(ContentStore& content, const std::string& level, std::string_view asset) {
    const auto record = content.Document(fmt::format("text/LevelJSON/{}Objects.json", level));
    if (!record) return false;
    return std::ranges::any_of(record->operator[]("levelObjects").Items(),
                               [&](const Value& object) { return object["assetName"].AsString() == asset; });
}

/// Each idol's note lies in a level of the campaign, beside an idol.
void CheckIdols(const Campaign& campaign, ContentStore& content, const CheckedScenes& scenes,
                std::vector<std::string>& faults) {
    const Ref<CheevoTracker> tracker = campaign.Manager<CheevoTracker>();
    if (!tracker) return;
    for (const std::string& note : tracker->allIdolNames) {
        const auto lays = [&](const std::string& level) {
            return std::ranges::any_of(
                AllIn<JournalEventTrigger>(scenes, level),
                [&](const Ref<JournalEventTrigger>& trigger) { return trigger->noteName == note; });
        };
        // Stops at the first level, in the campaign's order, that lays the note. If levels 2 and 5
        // both lay it, the idol is looked for in level 2 alone.
        const auto level = std::ranges::find_if(campaign.levels, lays);
        if (level == campaign.levels.end()) {
            faults.push_back(fmt::format("No level of the campaign lays the idol's note {}.", note));
        } else if (!RecordHolds(content, *level, kIdol)) {
            faults.push_back(fmt::format("{} lays the idol's note {}, but no idol.", *level, note));
        }
    }
}

// Counts doors without a schematic too, unlike CheckQuestBoard.
int DoorCount(const Campaign& campaign, const CheckedScenes& scenes) {
    int doors = 0;
    for (const std::string& level : campaign.levels) doors += std::ssize(AllIn<SchematicDoor>(scenes, level));
    return doors;
}

/// The counters whose most can be counted in the content: doors and idols.
void CheckCounters(const Campaign& campaign, const CheckedScenes& scenes, std::vector<std::string>& faults) {
    const Ref<CheevoManager> manager = campaign.Manager<CheevoManager>();
    const Ref<CheevoTracker> tracker = campaign.Manager<CheevoTracker>();
    if (!manager || !manager->referenceCheevos || !tracker) return;
    // Pairs an achievement's id with the most that the content can give. Achievements with other
    // ids aren't compared with anything.
    const std::pair<std::string_view, int> counted[] = {{"SCHEMDOOR_ALL", DoorCount(campaign, scenes)},
                                                        {"IDOL_ALL", static_cast<int>(tracker->allIdolNames.size())}};
    for (const Cheevo& cheevo : manager->referenceCheevos->cheevos) {
        for (const auto& [id, most] : counted) {
            // With 12 doors, a goal of 12 or less passes and one of 15 is a fault.
            if (cheevo.id == id && cheevo.maxProgress > most)
                faults.push_back(
                    fmt::format("{} asks for {}, but the campaign has only {}.", id, cheevo.maxProgress, most));
        }
    }
}

/// Each tag that a quest asks for is on a piece that some level's tiles yield.
void CheckQuests(const Campaign& campaign, std::vector<std::string>& faults) {
    const Ref<PlayerManager> players = campaign.Manager<PlayerManager>();
    // The drop tables hang on the template that spawns items, not on the game's managers, so they
    // are fetched separately. If either side is lacking, the check is skipped.
    const Ref<SceneObject> spawner = Resources().Template("ItemDrop");
    const Ref<ItemDrop> dropper = spawner ? spawner->Get<ItemDrop>() : nullptr;
    const Asset<ItemDropSet> drops = dropper ? dropper->itemDropSet : nullptr;
    if (!players || !players->collectorQuestSet || !drops) return;
    std::set<FossilTag> yielded;
    for (const ItemDropLevel& level : drops->itemDrops) {
        // Tables of levels outside the campaign don't count, because their pieces can't serve its
        // quests.
        if (!Contains(campaign.levels, level.levelName)) continue;
        for (const ItemDropInfo& item : level.items) {
            // One rate above 0 is enough; an item whose rates are all 0, or that has none, yields
            // nothing.
            const bool drops =
                std::ranges::any_of(item.dropRates, [](const ItemDropRate& rate) { return rate.dropRate > 0; });
            const Ref<FossilPiece> piece = item.itemPrefab ? item.itemPrefab->Get<FossilPiece>() : nullptr;
            // All tags of the piece are added, from all the levels into one set. A quest for two
            // tags therefore passes when two different pieces, even in different levels, carry one
            // each.
            if (drops && piece) yielded.insert(piece->fossilTags.begin(), piece->fossilTags.end());
        }
    }
    for (const Asset<FossilQuest>& quest : players->collectorQuestSet->quests) {
        // Empty entries and quests that don't go by tags have nothing to compare.
        if (!quest || !quest->useTags) continue;
        for (const FossilTag tag : quest->requiredTags) {
            if (!yielded.contains(tag))
                faults.push_back(fmt::format("The quest {} asks for a piece that is {}, which no level's tiles yield.",
                                             quest->name, EnumName(tag)));
        }
    }
}

/// The map marks each level's doors where the campaign says they stand, so it must say where they do.
void CheckDoorMarks(const Campaign& campaign, const CheckedScenes& scenes, std::vector<std::string>& faults) {
    const Ref<Loader> loader = campaign.game ? campaign.game->Get<Loader>() : nullptr;
    if (!loader || !loader->levelSet) return;
    for (const std::string& level : campaign.levels) {
        const LevelMapProperties* slot = loader->levelSet->GetLevelProperties(level);
        if (!slot) continue;
        // Sets make the order of the doors irrelevant, and doors that round to the same cell count
        // once.
        std::set<std::pair<int, int>> marked, standing;
        for (const Vec2& door : slot->doors) marked.emplace(RoundToInt(door.x), RoundToInt(door.y));
        for (const Ref<SchematicDoor>& door : AllIn<SchematicDoor>(scenes, level)) {
            const Vec3 at = door->Object().Position();
            // The map's y is the world's z. A door at (4.02, 0, 6.98) stands in cell (4, 7) and
            // matches a mark at (4, 7).
            standing.emplace(RoundToInt(at.x), RoundToInt(at.z));
        }
        // Catches both a mark without a door and a door without a mark, with one message for the
        // level.
        if (marked != standing)
            faults.push_back(fmt::format("The campaign's doors of {} are not the cells where its doors stand.", level));
    }
}

void CheckCampaign(ContentStore& content, const CheckedScenes& scenes, std::vector<std::string>& faults) {
    const Campaign campaign(scenes);
    // With no levels the rules below would blame the board's notes and the idols for doors and
    // scenes that were never looked at.
    if (campaign.levels.empty()) return;
    CheckQuestBoard(campaign, scenes, faults);
    CheckIdols(campaign, content, scenes, faults);
    CheckCounters(campaign, scenes, faults);
    CheckQuests(campaign, faults);
    CheckDoorMarks(campaign, scenes, faults);
}

// Hands CheckCampaign to the content check as this object is constructed. Nothing else calls the
// function, and its unnamed namespace hides it from other sources, so without this object none of
// the rules above would run.
const ContentRule kCampaignRule(CheckCampaign);

}  // namespace
}  // namespace Tarnwick
