#pragma once

#include "game/core/singleton.h"
#include "game/progression/cheevo.h"

namespace Tarnwick {

/// Holds the achievements, in memory only. An id that none of them has changes nothing.
class CheevoManager : public Singleton<CheevoManager> {
public:
    Asset<CheevoSet> referenceCheevos;
    bool showDebugs = false;  ///< Logs each unlock and each change of progress.

    std::vector<Cheevo> liveCheevos;

    static void Describe(Description<CheevoManager>& self);

    void Initialize() { intialized = true; }
    bool CanUse() const { return intialized; }
    void SetDefaultCheevos();
    void ResetEverything() { SetDefaultCheevos(); }

    void Unlock(std::string_view cheevoID);
    void Unlock(Cheevo& cheevo);
    /// These two never unlock.
    void SetProgress(std::string_view cheevoID, int progress);
    void SetProgress(Cheevo& cheevo, int progress);
    void AddProgress(std::string_view cheevoID, int amount);
    /// Without a word in the log.
    void SetAllUnlocked();

    /// Both are false for an unknown id.
    bool Achieved(std::string_view id) const { return GetCheevo(id, true) != nullptr; }
    bool NotAchieved(std::string_view id) const;
    const Cheevo* GetCheevo(std::string_view id, bool getUnlockedOnly) const;

private:
    void OnCreate() override;

    /// Unlocks the achievement that asks for all the others, if they are.
    void AreAllVisibleCheevosUnlocked();
    bool MayDo(std::string_view what) const;
    void TellMeAboutIt(std::string_view message) const;

    bool intialized = false;
};

/// Marks the object that would speak to a platform's achievement service. None is connected.
class CheevoManagerSteam : public Component {
public:
    static void Describe(Description<CheevoManagerSteam>&) {}
};

}  // namespace Tarnwick
