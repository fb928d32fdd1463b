/*
 * Runs one huge bone that players drag about and that breaks what it is pushed into. Grabbing and
 * releasing keep the list of attached players, which decides when the scraping sound runs, while
 * contacts go through Smash, which picks one kind of damage for each. Much hangs on the rigid
 * body: once it has been removed, on alignment or completion, grabbing is refused, and contacts,
 * releases and constraints do nothing.
 */
#include "game/fossils/giant_fossil.h"

#include "engine/audio/sound.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/creatures/mushroom_creature.h"
#include "game/fossils/fossil_piece.h"
#include "game/grid/tile_basic.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

constexpr float kPoweredMassFactor = 0.5f;
/// Per physics step of contact. A crack every step wears a piece down in a moment, so a giant must be steered clear.
constexpr float kFossilDamage = 5;
constexpr float kTileDigPower = 1;
/// Enough to knock out anything that can be knocked out.
constexpr float kSmashDamage = 1000;
/// Units per second. Below it the piece only leans on things.
constexpr float kSmashSpeed = 0.1f;
const std::string kScrapeLevel = "Magnitude";

void BringToRest(Rigidbody& body) {
    body.velocity = body.angularVelocity = {};
}

}  // namespace

void GiantFossil::Describe(Description<GiantFossil>& self) {
    self.Field("myColliders", &GiantFossil::myColliders);
    self.Field("myAnimator", &GiantFossil::myAnimator);
    self.Field("myCompleteFX", &GiantFossil::myCompleteFX);
    self.Field("audioScrape", &GiantFossil::audioScrape);
    self.Field("scrapeVolume", &GiantFossil::scrapeVolume);
    self.Field("audioSmash", &GiantFossil::audioSmash);
    self.Field("smashTiles", &GiantFossil::smashTiles);
    self.Field("smashFossils", &GiantFossil::smashFossils);
    self.Field("damageEverything", &GiantFossil::damageEverything);
    self.Operation("ShowComplete", &GiantFossil::ShowComplete);
}

void GiantFossil::OnCreate() {
    myRigidbody = Get<Rigidbody>();
    if (myRigidbody) originalMass = myRigidbody->mass;
    playerLayer = Layer("Player");
    Object().SetLayer("Interact");
    Object().SetParent({});
    scrape = Sound().Create(audioScrape);
    scrape.AttachTo(&Object());
}

void GiantFossil::OnFrame() {
    if (!BeingUsedByPlayer() || !myRigidbody) return;
    scrape.SetParameter(kScrapeLevel, Length(myRigidbody->velocity) * scrapeVolume);
}

void GiantFossil::OnDestroy() {
    BreakJointConnections();
    Object().SetParent({});
}

bool GiantFossil::ConnectRigidbody() {
    if (!myRigidbody) myRigidbody = Get<Rigidbody>();
    return bool(myRigidbody);
}

bool GiantFossil::OnGrab(Ref<PlayerBehaviour> who) {
    if (!ConnectRigidbody()) return false;
    const float powered = who->HasDragPowerup() ? kPoweredMassFactor : 1;
    // Worked out from originalMass and not from the present mass, so repeated grabs don't
    // compound, and the latest player to grab decides. An original mass of 40 with a drag strength
    // of 1 becomes 20 with the powerup.
    myRigidbody->mass = originalMass * who->DragStrength() * powered;
    BringToRest(*myRigidbody);
    who->angularDragFiltering = false;
    // Asked before the player is listed, so that only the first one starts the loop.
    if (!BeingUsedByPlayer()) scrape.Start();
    AddUnique(attachedPlayers, who);
    who->OnDragStart(&Object());
    return true;
}

void GiantFossil::OnRelease(Ref<PlayerBehaviour> who) {
    if (!myRigidbody) return;
    EraseFirst(attachedPlayers, who);
    who->OnDragEnd(&Object());
    BringToRest(*who->myRigidbody);
    // Players that no longer exist are dropped as well, or one of them would keep the scrape going
    // with nobody there.
    EraseDead(attachedPlayers);
    if (!BeingUsedByPlayer()) scrape.Stop();
    myRigidbody->mass = originalMass;
    // Any lock is lifted: the piece may slide along the floor and turn about the upright axis
    // again.
    OnLockReset();
}

void GiantFossil::Constrain(Constraints constraints) {
    if (myRigidbody) myRigidbody->constraints = constraints;
}

// Pinned and free to tilt, a piece turned by one end would rear up off the floor and stay so, never to lie flat in its
// holder again.
void GiantFossil::OnLockPosition() {
    Constrain(Constraints::FreezePosition | Constraints::FreezeRotationX | Constraints::FreezeRotationZ);
}

void GiantFossil::OnLockRotation() {
    Constrain(Constraints::FreezePositionY | Constraints::FreezeRotation);
}

void GiantFossil::OnLockReset() {
    Constrain(Constraints::FreezePositionY | Constraints::FreezeRotationX | Constraints::FreezeRotationZ);
}

// Takes the centre of the nearest collider's bounds, so players look at the part of the bone close
// to them; without colliders it is the piece's own position.
Vec3 GiantFossil::GetLookTarget(Vec3 relativeTo) const {
    const auto squaredDistance = [relativeTo](Vec3 point) { return dot(point - relativeTo, point - relativeTo); };
    std::optional<Vec3> nearest;
    for (const Ref<Collider>& collider : myColliders) {
        if (!collider) continue;
        const Vec3 center = collider->WorldBounds().Center();
        if (!nearest || squaredDistance(center) < squaredDistance(*nearest)) nearest = center;
    }
    return nearest.value_or(Position());
}

void GiantFossil::Smash(const Contact& contact) {
    if (!myRigidbody || !contact.other) return;
    SceneObject& thing = contact.other->Object();
    const Ref<SceneObject> root = thing.Root();
    // A fossil is looked for at the root of what was touched, a tile on the touched object itself.
    // Both are worn down at any speed. With its flag off, a piece or tile isn't let off but goes
    // on to the checks below.
    if (const Ref<FossilPiece> piece = root->Get<FossilPiece>(); piece && smashFossils) {
        piece->OnDamage(kFossilDamage, &Object());
        return;
    }
    if (const Ref<TileBasic> tile = thing.Get<TileBasic>(); tile && smashTiles) {
        tile->OnDig(kTileDigPower);
        return;
    }
    // A mushroom clears itself away when a giant touches it.
    if (!damageEverything || root->Get<MushroomCreature>()) return;
    // A piece moving at exactly 0.1 units per second still does no harm here. Players are spared
    // by the layer of their root object.
    if (Length(myRigidbody->velocity) <= kSmashSpeed || root->GetLayer() == playerLayer) return;
    // The sound follows only damage that was taken, so steady contact with something that refuses
    // it stays silent.
    if (const Ref<ICanDamage> victim = root->Get<ICanDamage>(); victim && victim->OnDamage(kSmashDamage, &Object())) {
        Sound().PlayOneShot(audioSmash, contact.point);
    }
}

void GiantFossil::SetWillSnap(bool willSnap) {
    myAnimator.SetBool("willSnap", willSnap);
}

// The holder calls this with false again and again while the piece is out of range, which only
// resets the two animator bools. With true the order matters: players are let go while the body
// still exists, because OnRelease gives up at once without one.
void GiantFossil::SetAligned(bool aligned) {
    myAnimator.SetBool("willSnap", false);
    myAnimator.SetBool("isAligned", aligned);
    if (!aligned) return;
    ReleaseAllPlayers();
    if (myRigidbody) myRigidbody->Remove();
    myRigidbody = {};
    // Off "Interact", nobody can take hold of it and falling tiles no longer stop on it.
    Object().SetLayer("Default");
    for (const Ref<Collider>& collider : myColliders) {
        if (collider) collider->Object().SetLayer("Default");
    }
}

void GiantFossil::ReleaseAllPlayers() {
    // Letting go can take a player off attachedPlayers, so the loop walks over a copy.
    for (const Ref<PlayerBehaviour>& player : std::vector(attachedPlayers)) {
        if (player && player->dragObject == Ref<ICanDrag>(this)) player->OnInputRelease();
    }
    // Whoever is left was listed without holding on.
    BreakJointConnections();
    attachedPlayers.clear();
    scrape.Stop();
}

void GiantFossil::SetComplete() {
    BreakJointConnections();
    // Aligned pieces have lost their body already; one put in place by CheatComplete may still
    // have it.
    if (myRigidbody) myRigidbody->Remove();
    myRigidbody = {};
    for (const Ref<Collider>& collider : myColliders) {
        if (collider) collider->SetEnabled(false);
    }
}

void GiantFossil::ShowComplete() {
    for (const Ref<ParticleSystem>& effect : myCompleteFX) {
        if (effect) effect->Play();
    }
    myAnimator.SetTrigger("complete");
}

void GiantFossil::BreakJointConnections() {
    for (const Ref<PlayerBehaviour>& player : std::vector(attachedPlayers)) {
        if (player) player->OnDragEnd(&Object());
    }
}

void GiantFossil::CheckContent(std::vector<std::string>& faults) const {
    if (std::ranges::none_of(myColliders, [](const Ref<Collider>& collider) { return bool(collider); })) {
        faults.emplace_back("A giant fossil needs at least one collider for the players to look at.");
    }
    if (!Get<Rigidbody>()) faults.emplace_back("A giant fossil needs a rigid body, or nobody can drag it.");
}

}  // namespace Tarnwick

template class Registered<Tarnwick::GiantFossil>;
