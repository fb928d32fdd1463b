/*
 * Scatters a pile of coins and pays it out to the player who touches it. OnStart makes the coins
 * and, over a pit, lets the pile fall until it is lost. A touch stops that fall and starts the
 * flight to the player; the money is paid when the flight ends, and the pile then destroys itself
 * along with its coins.
 */
#include "game/items/treasure_pickup.h"

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/grid/tile_pit.h"
#include "game/items/coin.h"
#include "game/players/player_manager.h"
#include "game/players/player_of.h"

namespace Tarnwick {
namespace {

constexpr float kPitTestDepth = 10;
constexpr float kLostBelow = -10;
constexpr float kPocketHeight = 0.5f;
/// The coins are gone at two thirds of the flight.
constexpr float kFadeRate = 1.5f;

}  // namespace

void TreasurePickup::Describe(Description<TreasurePickup>& self) {
    self.Field("myCollider", &TreasurePickup::myCollider);
    self.Field("monetaryValue", &TreasurePickup::monetaryValue);
    self.Field("coin", &TreasurePickup::coin);
    self.Field("radius", &TreasurePickup::radius);
    self.Field("numCoins", &TreasurePickup::numCoins);
    self.Field("minScale", &TreasurePickup::minScale);
    self.Field("maxScale", &TreasurePickup::maxScale);
    self.Field("pickupTime", &TreasurePickup::pickupTime);
    self.Field("pickupCurve", &TreasurePickup::pickupCurve);
}

void TreasurePickup::OnStart() {
    Sound().PlayOneShot("event:/SFX/Coin_Spawn", Position());
    for (int made = 0; made < numCoins; ++made) AddCoin();
    // If a player has already claimed the pile, a fall must not start alongside the flight.
    if (!collected && IsOverPit()) Run(Fall());
}

// Coins are laid at height 0 whatever the pile's own height, and become its children, so they move
// with it when it falls.
void TreasurePickup::AddCoin() {
    const float scale = Random().Range(minScale, maxScale);
    const Vec2 offset = Random().InsideCircle() * radius;
    const Quat yaw = FromEuler(0, static_cast<float>(Random().Between(0, 359)), 0);
    const Ref<Coin> made = Instantiate(coin, {WithY(Position() + Vec3(offset.x, 0, offset.y), 0), yaw, &Object()});
    made->Object().SetLocalScale(Vec3(scale));
    coins.push_back(made);
}

// Looks straight down from the lowest point of the sphere, at the Tile layer only. The first tile
// hit decides, so a pit beneath another tile doesn't count, and no hit means no pit.
bool TreasurePickup::IsOverPit() const {
    const Vec3 bottom = myCollider->WorldCenter() - kUp * myCollider->Radius();
    const std::optional<Hit> hit = Physics().Raycast(bottom, -kUp, kPitTestDepth, LayerMask("Tile"));
    return hit && hit->collider->Object().GetInParents<TilePit>();
}

Sequence TreasurePickup::Fall() {
    while (Position().y > kLostBelow) {
        // Gravity serves as a speed here, not an acceleration: at 9.81 downwards, a pile at height
        // 0 takes about one second to pass -10.
        Object().SetPosition(Position() + Physics().Gravity() * Time().Delta());
        co_await NextFrame();
    }
    Object().Destroy();
}

void TreasurePickup::OnTriggerStay(Collider& other) {
    const Ref<PlayerBehaviour> player = PlayerOf(other);
    // This is called again for as long as a player stays inside, so collected keeps the pile from
    // being paid twice or to two players. A respawning player can't claim it, but can once that is
    // over.
    if (collected || !player || player->respawning) return;
    collected = true;
    // Has to come before FlyTo is run, or it would stop the flight as well. Left running, Fall
    // could destroy the pile before it is paid.
    StopSequences();
    Run(FlyTo(player));
}

Sequence TreasurePickup::FlyTo(Ref<PlayerBehaviour> owner) {
    // If the owner leaves the game meanwhile, the coins go on to where they last were, and still count.
    Vec3 pocket;
    const auto fly = [&](float fraction) {
        if (owner) pocket = owner->Position() + kUp * kPocketHeight;
        for (const Ref<Coin>& each : coins) {
            each->Object().SetPosition(Lerp(each->Position(), pocket, pickupCurve.Evaluate(fraction)));
            // The tint turns yellowish while the alpha falls: halfway through the flight it is 1 -
            // 0.5 * 1.5 = 0.25.
            each->meshRenderer->tint = {1, 1, 0.5f, 1 - Clamp01(fraction * kFadeRate)};
        }
    };
    co_await Tween(pickupTime, fly);
    Sound().PlayOneShot("event:/SFX/Coin_Pickup", Position());
    PlayerManager::Instance()->GotMoney(monetaryValue);
    Object().Destroy();
}

bool TreasurePickup::OnDamage(float amount, Ref<SceneObject> damager) {
    // Damage without a known damager does break the pile.
    if (amount <= 0 || (damager && damager->Get<PlayerBehaviour>())) return false;
    OnBreak();
    return true;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TreasurePickup>;
