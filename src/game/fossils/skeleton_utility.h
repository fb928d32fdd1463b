#pragma once

#include "game/core/singleton.h"
#include "game/fossils/skeleton_data.h"

namespace Engine {
class ParticleSystem;
class SoundEmitter;
}  // namespace Engine

namespace Tarnwick {

class CompleteSkeleton;
class FossilTextures;
class MoneyDrop;

struct WorldGem {
    Ref<SceneObject> gemPrefab;
    World world = World::Lab;

    static void Describe(Description<WorldGem>& self);
};

/// Makes skeletons of closed groups of pieces, values them, and tells the rest of the game what becomes of fossils.
class SkeletonUtility : public Singleton<SkeletonUtility> {
public:
    using Pieces = std::vector<Ref<FossilPiece>>;

    static inline Event<SkeletonData&> OnSkeletonSubmit;
    /// With "cash" or "schematic".
    static inline Event<const std::string&> OnSkeletonFinished;
    /// With "cavein", "pit", "lavamander" or "crawler".
    static inline Event<Ref<FossilPiece>, const std::string&> OnFossilBroken;
    static inline Event<> OnFossilMossy;
    static inline Event<> OnSchematicCompleted;

    Asset<FossilTextures> fossilTextures;
    Ref<MoneyDrop> moneyDrop;
    std::vector<WorldGem> gems;
    /// The piece counts from which a skeleton is of size 1, 2 and 3.
    int bigFossil = 5;
    int biggerFossil = 10;
    int biggestFossil = 15;
    Ref<SoundEmitter> audioCompleteStep;
    Ref<ParticleSystem> completeFXa;
    Ref<ParticleSystem> completeFXb;
    Color completionColorNormal{1, 0.922f, 0.016f, 1};
    Color completionColorSchematic{0, 1, 1, 1};
    Ref<CompleteSkeleton> completeSkeletonPrefab;

    SkeletonData myData;  ///< Of the skeleton scored last.
    std::vector<Ref<CompleteSkeleton>> completeSkeletons;
    float fossilsSubmitted = 0;  ///< So far, in the running submission.
    float totalFossilsToSubmit = 0;

    static void Describe(Description<SkeletonUtility>& self);

    static void FireSkeletonSubmitEvent(const std::string& submitType) { OnSkeletonFinished.Raise(submitType); }
    static void FireFossilBroken(Ref<FossilPiece> fossil, const std::string& cause) {
        OnFossilBroken.Raise(fossil, cause);
    }
    static void FireFossilMoss() { OnFossilMossy.Raise(); }
    static void FireSchematicCompleted() { OnSchematicCompleted.Raise(); }

    // Assembly

    /// Makes a skeleton of the group that the piece is linked to, unless a connector of it is open.
    void ConvertFossilToSkeleton(Ref<FossilPiece> firstPiece);
    static bool CheckQuestProgress(const Pieces& fossils);
    void CreateSkeleton(const Pieces& fossils);
    void DiscardSkeleton(Ref<CompleteSkeleton> skeleton);
    void RevalidateFossils();

    // Value

    /// Sorts the list, the most valuable first.
    int GetAddedFossilValue(Pieces& pieces) const;
    /// From 0 to 3.
    int GetSkeletonSize(int fossilCount) const;
    /// Makes `myData`, announces it and updates the statistics.
    void ScoreSkeleton(const Pieces& pieces);

    // Submission

    void SubmitSkeletonCash(const Pieces& pieces);
    bool SubmitSkeletonSchematic(const Pieces& pieces);
    /// The burst and the rising note of one consumed piece.
    void ShowCompleteFX(Vec3 position, bool schematic);

    /// Null, after a warning, if that world has none.
    const WorldGem* GetGemByWorld(World world) const;
    /// One of the worlds that the players have reached.
    static World RandomWorld();

    // Tools for making schematics

    /// The mean of their positions.
    static Vec3 GetCenter(const Pieces& pieces);
    static float GetLargestXZDimension(const Pieces& pieces);
    /// Its score, and up to a quarter more each for being clean and whole. Play goes by GetAddedFossilValue.
    static int fossilValue(const FossilPiece& fossil);
    /// Whether two entries are the same piece with the same neighbours.
    static bool FossilMatch(const FossilData& a, const FossilData& b);
    /// The percentage of the blueprint's pieces that the candidate matches; 0 unless both have the same pieces.
    static int CompareSkeletons(const SkeletonData& bluePrintSkeleton, const SkeletonData& candidateSkeleton);
    /// Stores a picture from straight above as a screenshot of that name. It takes a window to draw with.
    static void SaveSnapshot(const std::string& schematicName, Vec3 skeletonCenter, float skeletonMaxDimension);
};

}  // namespace Tarnwick
