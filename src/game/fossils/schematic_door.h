#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class AuthoredSchematic;
class Elevator;
class SchematicDoorTemplate;
class SchematicPath;

/// Bars the way on until each outline below it holds its piece. It then consumes them and stays open for good. It is
/// a root, and the save knows it by where it stands.
class SchematicDoor : public Component {
public:
    /// When its unlock sequence starts.
    Event<Ref<SchematicDoor>> OnSchematicCompleted;

    std::vector<Ref<SchematicDoorTemplate>> templates;  ///< Gathered at its start.
    Asset<AuthoredSchematic> schematic;
    Ref<SchematicPath> schemPath;
    Curve cameraMoveCurve = Curve::EaseInOut();
    bool freezePlayer = true;
    bool movesCamera = true;
    bool unlockElevator = true;
    bool unlockNextLevel = true;
    bool showPath = true;
    Ref<SceneObject> unlockTarget;  ///< Where the camera goes; with none, to the elevator's blocking platform.

    // The pauses of the unlock sequence, in its order and in seconds.
    float durationStart = 1;
    float durationShowSchemUnlock = 1;
    float delayShowPath = 0.5f;
    float durationCameraToElevator = 1;
    float delayUnlockElevator = 0.5f;
    float durationCameraToPlayer = 0.5f;

    SceneEvent onUnlockStart;
    SceneEvent onUnlockShow;
    SceneEvent onUnlockEnd;
    SceneEvent wasUnlocked;  ///< It was opened on an earlier visit.

    bool opened = false;

    static void Describe(Description<SchematicDoor>& self);

    /// Whether the save has it as opened.
    bool IsComplete() const;
    int GetUID() const;
    void ShowName();
    void SetObjectiveComplete(bool isComplete);

    bool AllTemplatesComplete() const;
    /// Opens it if every outline is filled.
    void CheckIfComplete();
    /// Opens it and consumes its pieces.
    void DoUnlock();
    /// Opens it and leaves the pieces.
    void MarkSchematicComplete();

private:
    void OnEnable() override;
    void OnStart() override { SetUp(); }
    void CheckContent(std::vector<std::string>& faults) const override;

    void SetUp();
    std::vector<Ref<SchematicDoorTemplate>> Outlines() const;
    Sequence Unlock(Ref<Elevator> elevator);
};

}  // namespace Tarnwick
