#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

class ChalkSketch;
class FossilPiece;

/// One chalk outline on the floor before a schematic door. The piece that it wants, let go roughly in place, is drawn
/// the rest of the way. It needs a box collider that is a trigger.
class SchematicDoorTemplate : public Component, public ContactListener {
public:
    Ref<FossilPiece> desiredPiece;  ///< A template. Pieces are matched by name.
    Ref<ChalkSketch> sketch;

    std::vector<Ref<FossilPiece>> overlappingFossils;
    bool completed = false;  ///< Its door has opened.

    static void Describe(Description<SchematicDoorTemplate>& self);

    void AutoSizeCollider();
    /// Adopts the pieces that already lie on it.
    void CheckPreviousOverlap();
    /// Ignores a piece that it doesn't want.
    void AddOverlapFossil(Ref<FossilPiece> piece);
    void RemoveOverlapFossil(Ref<FossilPiece> piece);
    void GetSmallFossil(Ref<FossilPiece> piece) { AddOverlapFossil(piece); }
    Ref<FossilPiece> GetClosestFossil() const;

    bool IsFossilAligned(float alignDistanceMax, float alignAngleMax);
    bool IsTemplateComplete() const { return fossilAlignedTight; }

    /// Also brushes away the dirt that lies on it.
    void ShowFilled();
    void ShowEmpty();
    void SetWillSnap(bool will);
    void MarkComplete();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void PullIntoPlace(SceneObject& piece) const;
    void FossilWasAligned();
    Sequence ShowEmptyIfLeft();

    Ref<BoxCollider> myCollider;
    bool fossilAlignedLoose = false;
    bool fossilAlignedTight = false;
    bool upsideDownFossil = false;
    float nextAlignSoundTime = 0;
};

}  // namespace Tarnwick
