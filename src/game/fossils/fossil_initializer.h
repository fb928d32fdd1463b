#pragma once

#include "game/core/save_with_level.h"
#include "game/fossils/fossil_piece_properties.h"

namespace Tarnwick {

class FossilPiece;

/// Saves a piece with its level, and decides whether the piece is active at all.
class FossilInitializer : public SaveWithLevel {
public:
    Ref<FossilPiece> myFossilPiece;
    bool initilizeOnStart = false;

    static void Describe(Description<FossilInitializer>& self);

    void InitilizeFossilPiece(bool activate);
    /// Notes in the piece's properties whether it is active.
    void UpdateProperties();

    /// Also once the piece is paid for, through the seconds before it vanishes.
    bool IsOnItsWayOut() const override;
    std::string GetExtraData() override;
    void ProcessExtraData(const std::string& extra) override;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Tarnwick
