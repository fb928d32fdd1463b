// How a player falls, is knocked out and comes back.

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/global_save.h"
#include "game/players/player_animation.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/offscreen_indicator.h"

namespace Tarnwick {
namespace {

constexpr float kKnockOutRumble = 3;
constexpr float kIndicatorHideTime = 0.1f;
/// Its bite is for fossils.
constexpr std::string_view kHarmlessDamager = "Crawler Monster(Clone)";

}  // namespace

// While this is false, GroundCheck neither updates grounded nor tests for a fall. A dodge roll can
// therefore cross a gap, and the gap counts again once the roll has ended.
bool PlayerBehaviour::CanFall() const {
    return Time().Scale() > 0 && !IsLevelChanging() && !IsDown() && !isDodgeRolling && !onElevator;
}

void PlayerBehaviour::OnFall() {
    if (!CanFall()) return;
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    manager->PlayerFellInPit();
    // Passing false takes the cost from the cash without dropping any of it in the level, unlike
    // the penalty for a crush or damage.
    manager->CashPenalty(this, false);
    CallAnimAction("FallStart");
    HideOffscreenIndicator();
    falling = true;
    OnInputRelease();
    allowInput = false;
    Run(HasFallen());
}

Sequence PlayerBehaviour::HasFallen() {
    awaitingKnockOut = true;
    LeaveCamera();
    co_await Seconds(playerParameters->deathDelay);
    // Respawn returns at once unless respawning is set, so this has to come before GetKnockedOut,
    // which starts the way back.
    respawning = true;
    falling = false;
    GetKnockedOut("OnFall");
}

// The dodge is asked last on purpose of order: IsInvincibleFromDodge also reports a dodged hit to
// the tracker, so a player who is invincible or down anyway must not reach it.
bool PlayerBehaviour::CanBeHurt() const {
    return !invincible && !IsDown() && !IsInvincibleFromDodge();
}

bool PlayerBehaviour::OnCrush() {
    if (!CanBeHurt()) return false;
    PlayerManager::Instance()->CashPenalty(this, true);
    HideOffscreenIndicator();
    allowInput = false;
    Run(WasCrushed(playerParameters->deathDelay));
    return true;
}

// There is no health to wear down: one hit of more than zero knocks the player out, and a hit of
// zero or less is refused. The return value tells whether the hit took. Damage shares WasCrushed,
// so its listeners get the reason "OnCrush" too.
bool PlayerBehaviour::OnDamage(float damageAmount, Ref<SceneObject> damager) {
    if (!CanBeHurt() || damageAmount <= 0 || (damager && damager->name == kHarmlessDamager)) return false;
    PlayerManager::Instance()->CashPenalty(this, true);
    allowInput = allowMovement = allowRotation = false;
    Run(WasCrushed(playerParameters->deathDelay));
    return true;
}

// Unlike a crush, this costs no cash and does not wait for deathDelay.
void PlayerBehaviour::OnBreak() {
    if (!CanBeHurt()) return;
    HideOffscreenIndicator();
    CallAnimAction("KnockedOut");
    respawning = true;
    GetKnockedOut("OnBreak");
}

Sequence PlayerBehaviour::WasCrushed(float delay) {
    respawning = true;
    awaitingKnockOut = true;
    OnInputRelease();
    CallAnimAction("KnockedOut");
    myRigidbody->angularVelocity = {};
    LeaveCamera();
    co_await Seconds(delay);
    GetKnockedOut("OnCrush");
}

void PlayerBehaviour::GetKnockedOut(const std::string& reason) {
    awaitingKnockOut = false;
    LoseAllPowerups();
    LiveSave().scoreTotalDeath = SaturatingAdd(LiveSave().scoreTotalDeath, 1);
    // These must be off before HandlePlayerDeath, because IMenuRespawnPlayer reads allowMovement
    // and allowRotation to tell a knocked-out player from one who is still up.
    allowInput = allowMovement = allowRotation = false;
    // Raised before HandlePlayerDeath, which may move the body far below the level; listeners get
    // the place of the accident.
    OnPlayerDeath.Raise(Position(), playerID, reason);
    OnInputRelease();

    const Ref<PlayerManager> manager = PlayerManager::Instance();
    manager->Rumble(player, kKnockOutRumble);
    manager->HandlePlayerDeath(this);
}

void PlayerBehaviour::HideOffscreenIndicator() {
    if (const auto indicator = OffscreenIndicator::Of(this)) Run(indicator->Hide(false, kIndicatorHideTime));
}

// Does nothing for a player who is not respawning. The caller sets the new position first, since
// the effects and the camera start from there.
void PlayerBehaviour::Respawn() {
    if (!respawning || !initialized) return;
    awaitingKnockOut = false;
    // The body has gone on falling out of sight.
    StopBody();
    RefreshPlayer();
    ShowRespawnFX();
    JoinCamera();
    respawning = false;
}

void PlayerBehaviour::ShowRespawnFX() {
    if (NearElevator()) return;
    Sound().PlayOneShot("event:/SFX/Player_Spawn", Position());
    PlaySpawnFX();
}

void PlayerBehaviour::PlaySpawnFX() {
    // The effect is optional, and appears at the middle of the collider rather than at the
    // object's own position.
    if (respawnFX) Instantiate(respawnFX, {myCollider->WorldCenter(), Quat()});
}

void PlayerBehaviour::SetVisible(bool isVisible) {
    playerAnimaton->Object().SetActive(isVisible);
}

}  // namespace Tarnwick
