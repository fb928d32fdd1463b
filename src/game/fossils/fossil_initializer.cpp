/*
 * Ties a piece's activity to the level save. OnStart applies initilizeOnStart to the piece;
 * GetExtraData writes the piece's properties, activity included, as JSON, and ProcessExtraData
 * reads them back and applies them.
 */
#include "game/fossils/fossil_initializer.h"

#include "engine/base/record.h"
#include "game/core/loader.h"
#include "game/fossils/big_fossil.h"
#include "game/fossils/fossil_piece.h"

namespace Tarnwick {

void FossilInitializer::Describe(Description<FossilInitializer>& self) {
    self.Base<SaveWithLevel>();
    self.Field("myFossilPiece", &FossilInitializer::myFossilPiece);
    self.Field("initilizeOnStart", &FossilInitializer::initilizeOnStart);
    self.Operation("InitilizeFossilPiece", &FossilInitializer::InitilizeFossilPiece);
}

void FossilInitializer::OnCreate() {
    // An assigned piece wins over the one on the same object.
    if (!myFossilPiece) myFossilPiece = Get<FossilPiece>();
}

void FossilInitializer::OnStart() {
    // The outlines of doors know their pieces by name.
    if (!resourcePath.empty()) Object().name = resourcePath;
    if (!Loader::IsInPlay()) return;
    if (!myFossilPiece) {
        return Log::Warning(*this, "No fossil piece attached to gameObject {}. Cannot initialize", Name());
    }
    myFossilPiece->SetEnabled(initilizeOnStart);
    UpdateProperties();
    // The big companion starts to watch its tiles only if the piece starts active.
    if (const Ref<BigFossil> big = Get<BigFossil>(); big && initilizeOnStart) big->Initialize();
}

// Needs myFossilPiece. The flag is stored too, so an OnStart that comes later applies the same
// choice.
void FossilInitializer::InitilizeFossilPiece(bool activate) {
    initilizeOnStart = activate;
    myFossilPiece->SetEnabled(activate);
    myFossilPiece->UpdateVisuals(false);
}

void FossilInitializer::UpdateProperties() {
    myFossilPiece->myProperties.initilized = initilizeOnStart;
}

bool FossilInitializer::IsOnItsWayOut() const {
    return SaveWithLevel::IsOnItsWayOut() || (myFossilPiece && myFossilPiece->wasSubmitted);
}

std::string FossilInitializer::GetExtraData() {
    if (!myFossilPiece) return "";
    // Brings the stored flag up to date, as initilizeOnStart may have changed since it was last
    // copied.
    UpdateProperties();
    return ToJson(myFossilPiece->myProperties);
}

void FossilInitializer::ProcessExtraData(const std::string& extra) {
    if (!myFossilPiece) return;
    UpdateProperties();
    const std::optional<FossilPieceProperties> saved = FromJson(extra, myFossilPiece->myProperties);
    // Text that can't be read or holds unusable values leaves the piece as it is.
    if (!saved || !saved->IsUsable()) return;
    myFossilPiece->myProperties = *saved;
    InitilizeFossilPiece(saved->initilized);
    // Shown once more, now instantly, so that loaded damage and dirt appear without a transition.
    myFossilPiece->UpdateVisuals(true);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::FossilInitializer>;
