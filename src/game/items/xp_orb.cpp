/*
 * Gathers players through trigger events, steers towards the nearest of them in each frame, and on
 * contact pays out and destroys its object. The trigger sphere found at the start sets the radius
 * within which an entering player causes a recount.
 */
#include "game/items/xp_orb.h"

#include "engine/physics/physics.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

/// An orb's object is a tenth of full size.
constexpr float kOrbScale = 0.1f;

Ref<PlayerBehaviour> PlayerAbove(const Collider& collider) {
    return collider.Object().GetInParents<PlayerBehaviour>();
}

}  // namespace

void XpOrb::Describe(Description<XpOrb>& self) {
    self.Field("followSpeed", &XpOrb::followSpeed);
    self.Field("rewardAmount", &XpOrb::rewardAmount);
}

void XpOrb::OnStart() {
    for (const Ref<SphereCollider>& sphere : Object().GetAll<SphereCollider>()) {
        // A trigger radius of 5 gives a range of 0.5. With several triggers the last one counts,
        // and with none the range stays 0.
        if (sphere->IsTrigger()) followRange = sphere->Radius() * kOrbScale;
    }
}

void XpOrb::OnFrame() {
    EraseDead(nearbyPlayers);
    if (nearbyPlayers.empty()) return;
    const auto distance = [this](Ref<PlayerBehaviour> player) { return Distance(player->Position(), Position()); };
    // The minimum of an empty list is undefined, hence the early return above.
    const Vec3 goal = std::ranges::min(nearbyPlayers, {}, distance)->Position();
    Object().SetPosition(MoveTowards(Position(), goal, followSpeed * Time().Delta()));
}

void XpOrb::OnTriggerEnter(Collider& other) {
    if (!PlayerAbove(other)) return;
    nearbyPlayers.clear();
    for (const Ref<Collider>& near : Physics().OverlapSphere(Position(), followRange)) {
        // A player with several colliders turns up once for each, so duplicates are dropped.
        if (const auto player = PlayerAbove(*near)) AddUnique(nearbyPlayers, player);
    }
}

void XpOrb::OnTriggerExit(Collider& other) {
    EraseFirst(nearbyPlayers, PlayerAbove(other));
}

void XpOrb::OnContactBegin(const Contact& contact) {
    if (!PlayerAbove(*contact.other)) return;
    Log::Info("hit player, awarded xp");
    if (const auto players = PlayerManager::Instance(); players && rewardAmount > 0) players->GotMoney(rewardAmount);
    Object().Destroy();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::XpOrb>;
