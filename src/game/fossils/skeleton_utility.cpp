/*
 * Decides when linked pieces form a skeleton, and keeps the values, statistics and effects that go
 * with it. ConvertFossilToSkeleton gathers a group through its links, breaks it up or marks it,
 * and passes a closed one to CreateSkeleton, which records it in completeSkeletons. On submission
 * ScoreSkeleton rebuilds myData and announces it before the pieces are consumed. ShowCompleteFX
 * then works from the two submission counters, which are shared by the whole object, so they
 * describe one submission at a time.
 */
#include "game/fossils/skeleton_utility.h"

#include "engine/audio/sound_emitter.h"
#include "engine/effects/particle_system.h"
#include "game/core/global_save.h"
#include "game/core/level_set.h"
#include "game/core/loader.h"
#include "game/fossils/complete_skeleton.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/fossil_textures.h"
#include "game/items/money_drop.h"
#include "game/players/player_manager.h"
#include "game/progression/fossil_quest.h"

namespace Tarnwick {
namespace {

constexpr const char* kSoundCompleteFinished = "event:/SFX/Fossil_CompleteFinished";
/// The share that is added to a skeleton's value, by its size.
constexpr float kSizeBonus[] = {0, 0.1f, 0.3f, 0.5f};

/// The piece and all that are linked to it, the nearer ones first.
SkeletonUtility::Pieces GroupOf(Ref<FossilPiece> firstPiece) {
    SkeletonUtility::Pieces group{firstPiece};
    // The list is its own queue: neighbours are appended while it is walked, and AddUnique ends
    // the walk even when the links form a ring. It goes by index because appending may move the
    // elements.
    for (size_t next = 0; next < group.size(); ++next) {
        for (const auto& neighbour : group[next]->LinkedPieces()) AddUnique(group, neighbour);
    }
    return group;
}

bool HasOpenSlot(Ref<FossilPiece> piece) {
    // A null entry stands for a connector with nothing on it.
    return Contains(piece->connectedFossils, nullptr);
}

}  // namespace

void WorldGem::Describe(Description<WorldGem>& self) {
    self.Field("gemPrefab", &WorldGem::gemPrefab);
    self.Field("world", &WorldGem::world);
}

void SkeletonUtility::Describe(Description<SkeletonUtility>& self) {
    self.Field("fossilTextures", &SkeletonUtility::fossilTextures);
    self.Field("moneyDrop", &SkeletonUtility::moneyDrop);
    self.Field("gems", &SkeletonUtility::gems);
    self.Field("bigFossil", &SkeletonUtility::bigFossil);
    self.Field("biggerFossil", &SkeletonUtility::biggerFossil);
    self.Field("biggestFossil", &SkeletonUtility::biggestFossil);
    self.Field("audioCompleteStep", &SkeletonUtility::audioCompleteStep);
    self.Field("completeFXa", &SkeletonUtility::completeFXa);
    self.Field("completeFXb", &SkeletonUtility::completeFXb);
    self.Field("completionColorNormal", &SkeletonUtility::completionColorNormal);
    self.Field("completionColorSchematic", &SkeletonUtility::completionColorSchematic);
    self.Field("completeSkeletonPrefab", &SkeletonUtility::completeSkeletonPrefab);
    self.Operation("RevalidateFossils", &SkeletonUtility::RevalidateFossils);
}

void SkeletonUtility::ConvertFossilToSkeleton(Ref<FossilPiece> firstPiece) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // Without an active player the group is left exactly as it is.
    if (!players || players->activePlayers.empty()) return;

    const Pieces group = GroupOf(firstPiece);
    for (const auto& piece : group) piece->ShowConnected();
    // One open slot anywhere undoes the whole group, and no skeleton is made.
    if (std::ranges::any_of(group, HasOpenSlot)) {
        for (const auto& piece : group) piece->BreakSkeleton();
        return;
    }

    const bool complete = std::ranges::all_of(group, [](Ref<FossilPiece> piece) {
        // Being closed is not enough: no player may be attached, and there must be an entry for
        // every connector. A piece with 3 connectors and 2 entries has no null entry, yet is not
        // complete.
        return piece->attachedPlayers.empty() && piece->connectedFossils.size() >= piece->connectors.size();
    });
    // The quest is asked about complete groups only, so isQuestComplete never holds without
    // isComplete.
    const bool meetsQuest = complete && CheckQuestProgress(group);
    for (const auto& piece : group) {
        // Both flags are written either way, so a group that no longer qualifies loses them.
        piece->isComplete = complete;
        piece->isQuestComplete = meetsQuest;
        if (complete) piece->mySkeletonFossils = group;
    }
    // Reached by every closed group, even one that is not complete.
    CreateSkeleton(group);
}

bool SkeletonUtility::CheckQuestProgress(const Pieces& fossils) {
    const Asset<FossilQuest> quest = LiveSave().GetActiveQuest();
    return quest && quest->QuestMatchesSkeleton(fossils);
}

void SkeletonUtility::CreateSkeleton(const Pieces& fossils) {
    const Ref<CompleteSkeleton> skeleton = Instantiate(completeSkeletonPrefab);
    skeleton->Object().name = fmt::format("Skeleton ({} Pieces)", fossils.size());
    skeleton->NewSkeleton(fossils);
    // Those of earlier levels went with their scenes.
    EraseDead(completeSkeletons);
    completeSkeletons.push_back(skeleton);
}

void SkeletonUtility::DiscardSkeleton(Ref<CompleteSkeleton> skeleton) {
    // Leaves the list first, so that completeSkeletons does not keep a destroyed skeleton.
    EraseFirst(completeSkeletons, skeleton);
    if (skeleton) skeleton->Object().Destroy();
}

void SkeletonUtility::RevalidateFossils() {
    for (const auto& piece : FindAll<FossilPiece>()) {
        // Converting a closed group sets the flag anew on all its pieces. Once the quest no longer
        // fits, the rest of that group is skipped.
        if (piece->isQuestComplete) ConvertFossilToSkeleton(piece);
    }
}

int SkeletonUtility::GetSkeletonSize(int fossilCount) const {
    // Tested from the largest down, so the three limits must not decrease. With the defaults, 12
    // pieces give size 2. The result is an index into kSizeBonus, so a new size needs an entry
    // there.
    if (fossilCount >= biggestFossil) return 3;
    if (fossilCount >= biggerFossil) return 2;
    return fossilCount >= bigFossil ? 1 : 0;
}

int SkeletonUtility::GetAddedFossilValue(Pieces& pieces) const {
    // Sorts by bare score, without regard to condition; a missing piece ranks as 0, and equal ones
    // keep their order.
    std::ranges::stable_sort(pieces, std::greater(), [](auto piece) { return piece ? piece->scoreValue : 0; });
    int value = 0;
    for (const auto& piece : pieces) {
        if (piece) value += RoundToInt(piece->scoreValue * piece->myProperties.Condition());
    }
    // Ten pieces worth 200 together are of size 2 by default and gain 0.3 of that, which makes
    // 260. Missing pieces add no value but do count towards the size.
    return value + RoundToInt(value * kSizeBonus[GetSkeletonSize(std::ssize(pieces))]);
}

void SkeletonUtility::ScoreSkeleton(const Pieces& pieces) {
    myData.GenerateSkeletonData(pieces);
    // Listeners receive a reference to myData, which has to be filled by now.
    OnSkeletonSubmit.Raise(myData);
    GlobalSave& save = LiveSave();
    // Stays at the type's limit instead of wrapping round.
    save.scoreTotalFossilSubmitted = SaturatingAdd(save.scoreTotalFossilSubmitted, 1);
    save.scoreLargestFossil = std::max<int>(save.scoreLargestFossil, std::ssize(myData.fossilPieces));
}

void SkeletonUtility::ShowCompleteFX(Vec3 position, bool schematic) {
    fossilsSubmitted += 1;
    // With 4 pieces the steps are 0.25, 0.5, 0.75 and 1. A total of zero counts as finished at
    // once, which avoids dividing by it.
    const float step = totalFossilsToSubmit > 0 ? Clamp01(fossilsSubmitted / totalFossilsToSubmit) : 1;
    if (audioCompleteStep) {
        audioCompleteStep->Object().SetPosition(position);
        audioCompleteStep->Play();
        audioCompleteStep->SetParameter("CompleteStep", step);
    }
    // The exact comparison works because an equal count and total divide to exactly 1, and the
    // clamp holds anything beyond at 1.
    if (step == 1) Sound().PlayOneShot(kSoundCompleteFinished, position);

    for (const auto& burst : {completeFXa, completeFXb}) {
        if (!burst) continue;
        burst->color = schematic ? completionColorSchematic : completionColorNormal;
        burst->Object().SetPosition(position);
        burst->Play();
    }
}

const WorldGem* SkeletonUtility::GetGemByWorld(World world) const {
    const auto found = std::ranges::find(gems, world, &WorldGem::world);
    // Points into gems, so it must not be kept across a change to that list.
    if (found != gems.end()) return &*found;
    if (gems.empty()) {
        Log::Warning("No gems found, add gems to the skeleton utility");
    } else {
        Log::Warning("No gem of world {} was found.", EnumName(world));
    }
    return nullptr;
}

World SkeletonUtility::RandomWorld() {
    const World reached = Loader::Instance()->levelSet->GetWorldTypeOfLevel(LiveSave().levelProgress);
    const int first = static_cast<int>(World::DigSite);
    // If the world reached ranks below DigSite, the upper end is raised to DigSite, so the range
    // never runs backwards.
    return static_cast<World>(Random().Between(first, std::max(first, static_cast<int>(reached))));
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SkeletonUtility>;
