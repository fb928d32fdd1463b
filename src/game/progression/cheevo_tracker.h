#pragma once

#include "game/core/singleton.h"

namespace Tarnwick {

class FossilPiece;
struct SkeletonData;

/// Turns what happens in the game into achievements, and brings back those that the saved game can prove.
class CheevoTracker : public Singleton<CheevoTracker> {
public:
    std::vector<std::string> allIdolNames;  ///< The journal notes that come with the idols.

    static void Describe(Description<CheevoTracker>& self);

    // Moments that raise no event

    void GoldenIdolDropped();
    void ElevatorItemsLoaded(int number);
    void PlayerDodgedCaveIn();
    void PutDuzodInElevator();
    void ThreePowerups();
    /// Recounts what is earned by collecting notes.
    void CheckJournalCheevoProgress();

    /// Restores the shops' and the idols' achievements from the live record.
    void RetroactiveScan();

    // For developers

    void CompleteCurrentQuest();
    void AddToQuestCount();
    void ResetCheevos();
    void UnlockAllJournals();
    void UnlockAllDigsiteNotes() { UnlockNotesOf(World::DigSite, "digsite"); }
    void UnlockAllMushroomNotes() { UnlockNotesOf(World::Mushroom, "mushroom"); }
    void UnlockAllLavaNotes() { UnlockNotesOf(World::Lava, "lava"); }
    void UnlockAllAbysseNotes() { UnlockNotesOf(World::Abyss, "abyss"); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    Sequence ScanOnceRecordIsLive();
    void SkeletonSubmitted(SkeletonData& skeleton);
    void FossilBroken(Ref<FossilPiece> fossil, const std::string& cause);
    void LevelLoaded();
    void CheckIdols();
    void CheckDoors();
    void UnlockNotesOf(World world, std::string_view worldWord);

    bool inLab = false;
    bool recordDrag = false;
    float totalDragTime = 0;  ///< Seconds in which anybody dragged something in the lab.
};

}  // namespace Tarnwick
