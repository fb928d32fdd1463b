// How a player's controller is read, and what keeps it from being heeded.

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/players/player_animation.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/button_sprite_set.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/pause_screen.h"

namespace Tarnwick {
namespace {

// Reads one player's controller and turns it into calls on the rest of the class. `PollInputs`
// takes the stick first, then the idle clock and pause keys, then releases, and last a single
// button through `HandleButtons`. `allowInput` gates that last step and is switched both by
// freezes and by the controller's connection. The icons shown for buttons are picked by hardware
// id.
constexpr std::string_view kDefaultGamepadIcons = "Icons_XboxOne";
constexpr std::pair<std::string_view, std::string_view> kIconsByHardware[] = {
    {"cd9718bf-a87a-44bc-8716-60a0def28a9f", "Icons_PS4"},
    {"71dfe6c8-9e81-428f-a58e-c7e664b7fbed", "Icons_PS4"},
    {"c3ad3cad-c7cf-4ca8-8c2e-e3df8d9960bb", "Icons_PS4"},
    {"3eb01142-da0e-4a86-8ae8-a15c2b1f2a04", "Icons_SwitchJoyconL"},
    {"605dc720-1b38-473d-a459-67d5857aa6ea", "Icons_SwitchJoyconR"},
    {"521b808c-0248-4526-bc10-f1d16ee76bf1", "Icons_Switch"},
    {"1fbdd13b-0795-4173-8a95-a2a75de9d204", "Icons_Switch"},
    {"7bf3154b-9db8-4d52-950f-cd0eed8a5819", "Icons_Switch"},
};

std::string_view IconsFor(const Controller& gamepad) {
    for (const auto& [hardwareId, icons] : kIconsByHardware) {
        if (hardwareId == gamepad.hardwareId) return icons;
    }
    return kDefaultGamepadIcons;
}

}  // namespace

void PlayerBehaviour::DetectControllerType() {
    // The keyboard wins only if it was used last. With neither a keyboard in use nor a gamepad,
    // the present icons stay.
    const Controller* lastUsed = player->LastActiveController();
    if (lastUsed && lastUsed->type == ControllerType::Keyboard) {
        buttonSpriteSet = Resources().Find<ButtonSpriteSet>("Icons_Keyboard");
    } else if (const Controller* gamepad = player->Gamepad()) {
        buttonSpriteSet = Resources().Find<ButtonSpriteSet>(IconsFor(*gamepad));
    }
}

void PlayerBehaviour::ControllerConnectedEvent(const ControllerNotice& notice) {
    if (notice.controllerId != playerID) return;
    Log::Info("Player {}'s controller was re-connected!", notice.controllerId);
    allowInput = true;
    playerAnimaton->SetPlayerConnected(true);
}

void PlayerBehaviour::ControllerDisconnectedEvent(const ControllerNotice& notice) {
    if (notice.controllerId != playerID) return;
    Log::Info("Player {}'s controller was disconnected!", notice.controllerId);
    allowInput = false;
    playerAnimaton->SetPlayerConnected(false);
}

void PlayerBehaviour::PollInputs() {
    OnInputMove({player->Axis("Move Horizontal"), player->Axis("Move Vertical")});
    // A press shows that somebody is there, even one that a conversation or a cutscene doesn't act on.
    if (player->AnyDown()) timeSinceInput = Time().Now();
    // The keys that close the pause screen also open it, so their release counts only after a press made in play.
    if (player->Down("Start") || player->Down("Quit")) pausePressedInPlay = allowInput;
    // The stick and the idle clock are handled above this, so they are still read while the player
    // is down or time stands still; releases and buttons are not.
    if (IsDown() || Time().Scale() == 0) return;

    // Letting go counts even while frozen.
    if (player->Up("Special")) {
        OnInputSpecialUp();
    } else if (player->Up("Grab")) {
        OnInputRelease();
    }
    // Held buttons count as well, so somebody who just keeps digging or dragging isn't taken for
    // idle.
    if (allowInput && HandleButtons()) timeSinceInput = Time().Now();
}

/// Acts on one button at most; tells whether there was one.
bool PlayerBehaviour::HandleButtons() {
    // The order sets the priority: while "Grab" is held, no dodge, dig, use or pause below it is
    // looked at.
    if (player->Down("Grab")) {
        // A new press ends the search begun by the last one, so that two never look for something
        // to grab at the same time.
        grabAssistCoroutine.Stop();
        grabAssistCoroutine = Run(OnInputGrab(grabAssistTime));
    } else if (player->Held("Grab")) {
        OnInputGrabHold(player->Held("Modifier L"), player->Held("Modifier R"));
    } else if (player->Down("Dodge")) {
        DoDodge();
    } else if (player->Down("Action")) {
        Run(OnInputAction());
    } else if (player->Down("Special")) {
        OnInputSpecialDown();
    } else if (player->Held("Special")) {
        OnInputSpecialHold();
    } else if (pausePressedInPlay && (player->Up("Start") || player->Up("Quit"))) {
        OnInputStart();
    } else {
        return false;
    }
    return true;
}

void PlayerBehaviour::OnInputMove(Vec2 moveDir) {
    // The facing is recorded before the dead zone is applied and even when movement is off, since
    // `allowRotation` alone governs it.
    if (allowRotation) lastFaceDirection = std::exchange(faceDirection, moveDir);
    // A stick resting inside the dead zone clears the movement and doesn't renew the idle clock,
    // so slight drift can't keep an absent player in the game.
    if (!allowMovement || Length(moveDir) <= playerParameters->joystickDeadZone) {
        moveDirection = {};
        return;
    }
    moveDirection = moveDir;
    timeSinceInput = Time().Now();

    const bool turning = Angle(Vec3(faceDirection, 0), Vec3(lastFaceDirection, 0)) > turnTolerance &&
                         Length(faceDirection) > Length(moveDirection);
    if (turning != std::exchange(isTurning, turning)) CallAnimAction(turning ? "TurnStart" : "TurnEnd");
}

void PlayerBehaviour::OnInputStart() {
    const Ref<GameUIManager> ui = GameUIManager::Instance();
    if (!ui) return Log::Warning("Uh, gameuimanager is null? It's a singleton, why is it null now?");
    const Ref<PauseScreen> pauseScreen = PauseScreen::Instance();
    if (!pauseScreen) return;
    pauseScreen->SetPlatformButtons(this);
    ui->ToggleJournal(false);
}

void PlayerBehaviour::LeaveIfIdle() {
    // With a last input at 100 and a limit of 60, the player is still in at 160 and leaves just
    // after. A limit of 0 or less turns this off.
    if (maxIdleTime <= 0 || Time().Now() <= timeSinceInput + maxIdleTime) return;
    if (const Ref<PlayerManager> manager = PlayerManager::Instance()) manager->RemovePlayer(playerID);
}

// Each freeze adds an entry and each thaw removes one, so an object that froze twice must thaw
// twice. If two objects freeze the player and one thaws, the other's entry keeps input off.
void PlayerBehaviour::SetPlayerControlsActive(bool value, Ref<SceneObject> responsibleForFreeze) {
    if (value) {
        EraseFirst(freezers, responsibleForFreeze);
        // A freezer destroyed before it could thaw would otherwise hold the player for good. It is
        // cleared out at the next thaw by anyone.
        EraseDead(freezers);
        if (freezers.empty()) SetInputActive(true);
    } else {
        // The roll is called off before input is shut, so the player isn't left rolling while
        // frozen.
        CancelDodgeRoll();
        freezers.push_back(responsibleForFreeze);
        SetInputActive(false);
    }
}

void PlayerBehaviour::SetInputActive(bool value) {
    allowInput = value;
    // Without this the body would keep the speed it had and slide on with nobody steering.
    if (!value) myRigidbody->velocity = {};
}

void PlayerBehaviour::SetMovementActive(bool value) {
    // Stops walking and turning but leaves `allowInput` alone, so buttons still work.
    allowMovement = allowRotation = value;
    if (!value) myRigidbody->velocity = {};
}

}  // namespace Tarnwick
