#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Collider;
}

namespace Tarnwick {

class CaveInZone;
class TileBasic;
struct CaveInParameters;

/// One collapse of a zone. Its cells and kinds are the zone's, as they are when the first tile falls.
struct CaveIn {
    Ref<CaveInZone> sourceZone;
    int number = 0;  ///< Given as it starts. A zone whose cave-in was stopped may begin another beside it.

    bool operator==(const CaveIn&) const = default;
};

/// A rectangle of cells under a loose roof. It warns as it is dug out, and comes down once too little holds it up.
class CaveInZone : public Component {
public:
    Asset<CaveInParameters> caveInParameters;
    Ref<SceneObject>
        caveInPlane;  ///< Carries the box that is measured. A zone without one keeps the cells it is given.
    bool tellMeAboutYourself = false;

    std::vector<Vec2> zone;
    std::vector<TileName> tileTypes;  ///< Of each breakable tile, at the last measuring.
    bool isCavingInRightNow = false;

    static void Describe(Description<CaveInZone>& self);

    void RefreshZone();
    /// The share of its cells that can't be walked on, from 0 to 1.
    float PercentFilled() const;
    /// Puts its cells in the order of their distance from that one.
    CaveIn GetCaveIn(Vec2 start);
    /// Another zone drops a tile over the cell.
    void TryChainingFrom(Vec2 cell);
    /// However full it is.
    void ForceCaveIn();
    /// Lines the plane up with the grid, for authoring.
    void Refresh();

private:
    void OnStart() override;

    void MeasureCells();
    void TileDamaged(int x, int y, TileName kind);
    void TileDestroyed(Ref<TileBasic> tile);
    Sequence CheckRoof(Vec2 cell);
    Sequence ComeDown(Vec2 cell);
    void TellMe(std::string_view message) const;

    Ref<Collider> measureCollider;
};

}  // namespace Tarnwick
