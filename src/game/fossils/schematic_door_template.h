#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Engine {
class MeshRenderer;
}

namespace Tarnwick {

class FossilPiece;
class SchematicDoor;

/// One chalk outline on the floor before a schematic door. The piece that it wants, let go roughly in place, is drawn
/// the rest of the way. It needs a box collider that is a trigger; the renderers below it get the shape of the bone.
class SchematicDoorTemplate : public Component, public ContactListener {
public:
    Ref<FossilPiece> desiredPiece;  ///< A template. Pieces are matched by name.

    std::vector<Ref<FossilPiece>> overlappingFossils;
    bool completed = false;  ///< Its door has opened.

    static void Describe(Description<SchematicDoorTemplate>& self);
    /// Adds a sentence for each reason why digging could never yield the piece.
    static void CheckWantedPiece(Ref<FossilPiece> piece, std::vector<std::string>& faults);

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
    struct Look {
        float maskPower;
        float pan;
        Color color;
    };
    static constexpr Look kEmpty{1.5f, 0, kWhite};
    static constexpr Look kFilled{5, 1, {0, 1, 1, 1}};
    static constexpr Look kWillSnap{8, 2, {0, 1, 1, 1}};

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void CheckContent(std::vector<std::string>& faults) const override;

    void Sketch();
    void PullIntoPlace(SceneObject& piece) const;
    void FossilWasAligned();
    Sequence ShowEmptyIfLeft();

    Ref<SchematicDoor> schematicDoor;
    Ref<BoxCollider> myCollider;
    std::vector<Ref<MeshRenderer>> strokes;
    bool fossilAlignedLoose = false;
    bool fossilAlignedTight = false;
    bool upsideDownFossil = false;
    float nextAlignSoundTime = 0;
    Look targetLook = kEmpty;
    Look shownLook = kEmpty;
};

}  // namespace Tarnwick
