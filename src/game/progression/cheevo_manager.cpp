/*
 * Keeps a live copy of the reference achievements and changes it by id. Calls by id first check
 * that the manager has been initialized, then hand each locked match to the overload that takes
 * the achievement itself. Progress that is added and reaches the maximum goes on to an unlock, and
 * an unlock in turn checks whether the achievement for all the others is due. Nothing here writes
 * to the reference set.
 */
#include "game/progression/cheevo_manager.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kAllOthers = "COMPLETE_ACHS";
constexpr std::string_view kCopySuffix = "(Clone)";
constexpr std::string_view kUnlocking = "Unlock Achievement";
constexpr std::string_view kCounting = "Set Progress";

bool IsLocked(const Cheevo& cheevo, std::string_view id) {
    return cheevo.id == id && !cheevo.unlocked;
}

}  // namespace

void CheevoManager::Describe(Description<CheevoManager>& self) {
    self.Field("referenceCheevos", &CheevoManager::referenceCheevos);
    self.Field("showDebugs", &CheevoManager::showDebugs);
}

// The live list is filled before Initialize lets CanUse return true, so a caller that passes MayDo
// finds the achievements in place.
void CheevoManager::OnCreate() {
    Singleton::OnCreate();
    SetDefaultCheevos();
    Initialize();
    if (Name().ends_with(kCopySuffix)) Object().name.resize(Name().size() - kCopySuffix.size());
}

void CheevoManager::SetDefaultCheevos() {
    // Copies the whole vector, which throws away all unlocks and progress made so far. The
    // reference has to be assigned by then.
    liveCheevos = referenceCheevos->cheevos;
}

void CheevoManager::Unlock(std::string_view cheevoID) {
    if (!MayDo(kUnlocking)) return;
    for (Cheevo& cheevo : liveCheevos) {
        if (IsLocked(cheevo, cheevoID)) Unlock(cheevo);
    }
}

void CheevoManager::Unlock(Cheevo& cheevo) {
    if (!MayDo(kUnlocking) || cheevo.unlocked) return;
    TellMeAboutIt(fmt::format("Cheevo {} Unlocked!", cheevo.id));
    // Set before the check below, which can call Unlock again for the achievement that asks for
    // all the others. That nested call finds it unlocked the next time round, and so the recursion
    // ends.
    cheevo.unlocked = true;
    AreAllVisibleCheevosUnlocked();
}

void CheevoManager::SetProgress(std::string_view cheevoID, int progress) {
    if (!MayDo(kCounting)) return;
    for (Cheevo& cheevo : liveCheevos) {
        if (IsLocked(cheevo, cheevoID)) SetProgress(cheevo, progress);
    }
}

void CheevoManager::SetProgress(Cheevo& cheevo, int progress) {
    if (!MayDo(kCounting)) return;
    TellMeAboutIt(fmt::format("Setting progress for {} to {}", cheevo.id, progress));
    cheevo.progress = progress;
}

void CheevoManager::AddProgress(std::string_view cheevoID, int amount) {
    if (!MayDo(kCounting)) return;
    for (Cheevo& cheevo : liveCheevos) {
        // An achievement without a counter has -1 for both values, so it is skipped here. With 49
        // of 50, adding 1 stores 50 and unlocks.
        if (!IsLocked(cheevo, cheevoID) || cheevo.progress >= cheevo.maxProgress) continue;
        SetProgress(cheevo, SaturatingAdd(cheevo.progress, amount));
        if (cheevo.progress >= cheevo.maxProgress) Unlock(cheevo);
    }
}

void CheevoManager::SetAllUnlocked() {
    for (Cheevo& cheevo : liveCheevos) cheevo.unlocked = true;
}

bool CheevoManager::NotAchieved(std::string_view id) const {
    return std::ranges::any_of(liveCheevos, [&](const Cheevo& cheevo) { return IsLocked(cheevo, id); });
}

const Cheevo* CheevoManager::GetCheevo(std::string_view id, bool getUnlockedOnly) const {
    for (const Cheevo& cheevo : liveCheevos) {
        // The pointer leads into liveCheevos, so don't keep it across SetDefaultCheevos, which
        // refills that list.
        if (cheevo.id == id && (cheevo.unlocked || !getUnlockedOnly)) return &cheevo;
    }
    return nullptr;
}

void CheevoManager::AreAllVisibleCheevosUnlocked() {
    const auto isMissing = [](const Cheevo& cheevo) { return !cheevo.hidden && !cheevo.unlocked; };
    // The one that may be missing is itself.
    if (std::ranges::count_if(liveCheevos, isMissing) <= 1) Unlock(kAllOthers);
}

bool CheevoManager::MayDo(std::string_view what) const {
    if (!CanUse()) Log::Info("Can't {} because the CheevoManager has not been initialized yet!", what);
    return CanUse();
}

void CheevoManager::TellMeAboutIt(std::string_view message) const {
    if (showDebugs) Log::Info("{}: {}", Name(), message);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CheevoManager>;
template class Registered<Tarnwick::CheevoManagerSteam>;
