// What "Action" and "Special" do: dig, else use, else sweep.

#include "engine/effects/particle_system.h"
#include "engine/input/input_player.h"
#include "game/grid/tile_basic.h"
#include "game/players/player_animation.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

// Turns a press into a swing, a use or a brush stroke, trying them in that order. `TryDig` leaves
// its target in `digCached` and the kind of swing in `digType`; `SwingLength` then sets the pace
// by the kind, and `DoDig` strikes the target, either at once or later in the animation. Sweeping
// is split likewise: `SweepAnimate` only starts the stroke, and `SweepObjects` touches what lies
// under the brush.
constexpr float kStunTime = 0.1f;

}  // namespace

Sequence PlayerBehaviour::OnInputAction() {
    if (!allowInput) co_return;
    if (!allowDig || !TryDig()) {
        if (!TryUse() && allowSweep) SweepAnimate();
        co_return;
    }
    // Holding the button repeats the swing. `TryDig` must stay last in the condition, because it
    // starts the next swing and must not run once the button is up, input is off or the player is
    // down.
    do {
        co_await Seconds(SwingLength());
        co_await NextStep();
        co_await NextStep();
    } while (player->Held("Action") && allowInput && !IsDown() && TryDig());
}

/// Starts a swing if there is something to swing at.
bool PlayerBehaviour::TryDig() {
    digType = DigType::Nothing;
    digCached = GetObjectInFrontOfMe<ICanDig>(digLayer);
    if (!digCached) {
        // An interactable that a pickaxe would harm is there to be used or brushed instead.
        const Ref<ICanDig> interactable = GetObjectInFrontOfMe<ICanDig>(interactLayer);
        if (!interactable || interactable->OnDig(0) != DigResult::CannotDig) return false;
        digCached = interactable;
    }
    if (!animatorControlsDig) {
        DoDig();
        return true;
    }

    // Zero power makes this a question about the target rather than the blow itself.
    const DigResult result = digCached->OnDig(0);
    if (result == DigResult::CannotDig) return false;
    if (result == DigResult::Bounce) {
        digType = DigType::Bounce;
        CallAnimAction("DigFail");
        PlayerManager::Instance()->Rumble(player, digCached->GetVibration());
    } else {
        // Equality breaks too: with a dig power of 3, durability 3 gives `Break` and durability 4
        // gives `Hit`.
        digType = digCached->GetDurability() <= GetDigPower() ? DigType::Break : DigType::Hit;
        CallAnimAction(digType == DigType::Break ? "DigBreak" : "Dig");
    }
    return true;
}

/// Hits that land at once, and so have no type, come at the pace of the normal swing.
float PlayerBehaviour::SwingLength() const {
    const PlayerParameters& tuning = *playerParameters;
    if (digType == DigType::Break) return tuning.ClipLength(tuning.digAnimBreak);
    if (digType == DigType::Bounce) return tuning.ClipLength(tuning.digAnimBounce);
    return tuning.ClipLength(tuning.digAnimNormal);
}

bool PlayerBehaviour::DoDig() {
    // The target may have been destroyed since the swing began, so it is tested again. Power is
    // read now, so a bonus gained or lost in mid-swing counts.
    if (!digCached || digCached->OnDig(GetDigPower()) != DigResult::DigSuccess) return false;
    PlayerManager::Instance()->Rumble(player, digCached->GetVibration());
    return true;
}

void PlayerBehaviour::LookAtDig() {
    Ref<Component> target = GetObjectInFrontOfMe<ICanDig>(interactLayer).As<Component>();
    // Among tiles the player squares up to the tile itself, never to some other diggable thing on their layer.
    if (!target && GetObjectInFrontOfMe<ICanDig>(digLayer)) target = GetObjectInFrontOfMe<TileBasic>(digLayer);
    // Aiming at the player's own height keeps the body from tilting up or down.
    if (target) Object().LookAt(WithY(target->Position(), Position().y));
}

bool PlayerBehaviour::TryUse() {
    const Ref<ICanUse> usable = usableInFront ? usableInFront : GetObjectInFrontUntouchable(heldObjectLayer);
    if (!usable) {
        // Both this case and a refusal by `OnUse` return false, which lets the press go on to a
        // sweep.
        PlayerManager::Instance()->SendPlayerUse(this);
        return false;
    }
    if (!usable->OnUse(this)) return false;
    CallAnimAction("Use");
    return true;
}

void PlayerBehaviour::OnInputSpecialDown() {
    if (usableInFront && usableInFront->OnSpecialDown(this)) CallAnimAction("Use");
}

void PlayerBehaviour::OnInputSpecialHold() {
    if (usableInFront && usableInFront->OnSpecialHold(this)) CallAnimAction("Use");
}

void PlayerBehaviour::OnInputSpecialUp() {
    if (usableInFront && usableInFront->OnSpecialUp(this)) CallAnimAction("Use");
}

void PlayerBehaviour::SweepAnimate() {
    // Measured from the last accepted stroke; presses that come sooner are dropped and don't
    // extend the wait.
    if (Time().Now() - lastSweep <= playerParameters->sweepRecoverTime) return;
    CallAnimAction("Sweep");
    lastSweep = Time().Now();
}

void PlayerBehaviour::SweepObjects() {
    for (const Ref<ICanSweep>& thing : GetSweepablesInFrontOfMe(sweepLayer, playerParameters->sweepRadius)) {
        // Using one thing could destroy another later in the list, hence the test.
        if (thing) thing->OnUse(this);
    }
}

bool PlayerBehaviour::OnUse(Ref<PlayerBehaviour> /*who*/) {
    // For 0.1 seconds after a brush stroke lands, further ones are refused and raise no new dust.
    if (stunned) return false;
    if (dustParticles) dustParticles->Play();
    stunned = true;
    Run(After(kStunTime, [this] { stunned = false; }));
    return true;
}

void PlayerBehaviour::SetPickaxeEnabled(bool value) {
    playerAnimaton->pickaxe->SetActive(value);
    allowDig = value;
    CallAnimAction(value ? "PickaxeEnabled" : "PickaxeDisabled");
}

void PlayerBehaviour::SetBrushEnabled(bool value) {
    playerAnimaton->brush->SetActive(value);
    allowSweep = value;
    CallAnimAction(value ? "BrushEnabled" : "BrushDisabled");
}

}  // namespace Tarnwick
