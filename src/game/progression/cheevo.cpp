/*
 * Describes the data of an achievement and of the set that holds them, and exports that set as
 * JSON text through the saver.
 */
#include "game/progression/cheevo.h"

#include "game/core/saver.h"

namespace Tarnwick {

void Cheevo::Describe(Description<Cheevo>& self) {
    self.Field("id", &Cheevo::id);
    self.Field("name", &Cheevo::name);
    self.Field("description", &Cheevo::description);
    self.Field("unlocked", &Cheevo::unlocked);
    self.Field("progress", &Cheevo::progress);
    self.Field("maxProgress", &Cheevo::maxProgress);
    self.Field("hidden", &Cheevo::hidden);
    self.Field("showProgress", &Cheevo::showProgress);
}

void CheevoSet::Describe(Description<CheevoSet>& self) {
    self.Field("cheevos", &CheevoSet::cheevos);
}

void CheevoSet::Serialize() const {
    // Writes the entries of this set only. Unlocks and progress made in play change the manager's
    // own copy, so they don't show up here.
    Saver::Instance()->SaveTextData(ToJson(*this), SaveType::None, "Cheevos.json");
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CheevoSet>;
