#pragma once

#include "game/items/elevator.h"

namespace Tarnwick {

/// The elevator of the last level. Until the giant skeleton is whole it stands on top of the giant skull, and then it
/// is lowered to the ground; at the end it shows the printer and the final score.
class Elevator29 : public Elevator {
public:
    SceneEvent onLevelCompleted;
    SceneEvent onLevelNotcompleted;
    SceneEvent onGameAlreadyCompleted;  ///< At an arrival after the skeleton was finished.
    float onSkullHeight = 4.25f;        ///< World height.
    float onGroundHeight = 0.125f;
    AnimatorRef printerAnimator;  ///< Its trigger "print" prints; the camera looks at it.
    float printerDist = 5;        ///< Camera distance while flying to the printer.
    float printerAngle = 40;      ///< Degrees of pitch.
    float timeMoveToPrinter = 0.5f;
    float timeHoldOnPrinter = 3;
    float printerDist2 = 3;  ///< Camera distance while it holds on the printer.
    float printerAngle2 = 40;
    Ref<SceneObject> scorePage;
    Ref<SceneObject> finishButton;  ///< Shown and selected after the score.

    static void Describe(Description<Elevator29>& self);

    void LevelLoad(Loader::ElevatorDirection eleDir, std::vector<Ref<PlayerBehaviour>> players) override;
    /// Takes it from the skull down to the ground.
    void LowerToGround();
    /// Ends the game: the camera goes to the printer, which prints the score. The next scene is the lab.
    void LookAtPrinter();

private:
    void OnStart() override;
    void PlayArrival(const std::string& triggerName, bool isLab) override;
    void FollowArrival(float fraction) override;

    void SetElevatorHeight();
    void FrameEntrance() const;
    void RaiseCompletion(bool arriving);
    Sequence IShowScore();
};

}  // namespace Tarnwick
