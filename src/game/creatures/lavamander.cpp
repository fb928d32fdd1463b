/*
 * Runs one lavamander from its arrival to its removal as a single sequence: wait, enter, walk,
 * exit, destroy. Each walking step turns it towards a target heading, moves it, and then deals
 * with whatever its body overlaps. A step ends the walk either by returning false or by setting
 * the state to Exiting, which the sequence's loop checks. Along the way lavaExit records which way
 * out it takes, and both the exit's effect and its sound depend on that.
 */
#include "game/creatures/lavamander.h"

#include "engine/audio/sound.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/core/loader.h"
#include "game/creatures/lavamander_spawner.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/skeleton_utility.h"
#include "game/grid/level_grid.h"
#include "game/items/elevator.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

/// It sets off while it is still shaking off the dirt.
constexpr float kEntryShare = 0.7f;
// The animation's speed never drops to zero, so the legs keep moving even when it is stuck.
constexpr float kSlowestGait = 0.1f;

}  // namespace

void Lavamander::Describe(Description<Lavamander>& self) {
    self.Field("myAnimator", &Lavamander::myAnimator);
    self.Field("animEnter", &Lavamander::animEnter);
    self.Field("animExit", &Lavamander::animExit);
    self.Field("exitFxLava", &Lavamander::exitFxLava);
    self.Field("exitFxDirt", &Lavamander::exitFxDirt);
    self.Field("lavaExit", &Lavamander::lavaExit);
    self.Field("audioExitGround", &Lavamander::audioExitGround);
    self.Field("audioExitLava", &Lavamander::audioExitLava);
    self.Field("audioSpawn", &Lavamander::audioSpawn);
    self.Field("angle", &Lavamander::angle);
    self.Field("rotationAdjustSpeed", &Lavamander::rotationAdjustSpeed);
    self.Field("turnAwayRate", &Lavamander::turnAwayRate);
    self.Field("moveSpeed", &Lavamander::moveSpeed);
    self.Field("minSpeed", &Lavamander::minSpeed);
    self.Field("patience", &Lavamander::patience);
    self.Field("initialDelay", &Lavamander::initialDelay);
    self.Field("maxDistanceToElevator", &Lavamander::maxDistanceToElevator);
    self.Field("wallLayer", &Lavamander::wallLayer);
    self.Field("smashTheseLayers", &Lavamander::smashTheseLayers);
    self.Field("frontRef", &Lavamander::frontRef);
    self.Field("backRef", &Lavamander::backRef);
    self.Field("scanRadius", &Lavamander::scanRadius);
    self.Field("tellMeAboutYourself", &Lavamander::tellMeAboutYourself);
    self.Operation("PlayExitSound", &Lavamander::PlayExitSound);
}

void Lavamander::OnDestroy() {
    // This also covers a lavamander destroyed by something other than its spawner, which would
    // otherwise hold its place in the count for good.
    if (const auto spawner = LavamanderSpawner::Instance()) spawner->CountOut(*this);
}

Sequence Lavamander::Live() {
    isFinalLevel = Scenes().Active()->Name() == "29Final";
    if (const Ref<Elevator> elevator = FindFirst<Elevator>()) elevatorPosition = elevator->Position();
    const Vec3 start = Position();
    TellMeAboutIt(fmt::format("Hello, I just spawned at ({:.1f}, {:.1f}, {:.1f})", start.x, start.y, start.z));
    Sound().PlayOneShot(audioSpawn, start);
    co_await Seconds(initialDelay);

    myState = LavamanderState::Entering;
    myAnimator.SetTrigger("enter");
    TellMeAboutIt("I'm playing my enter animation");
    // With a 2 s clip it starts walking after 1.4 s.
    co_await Seconds(kEntryShare * myAnimator->ClipLength(animEnter));

    StartWalking();
    // A pit or a wall changes myState from within Walk. The other reasons to leave make Walk
    // return false and leave the state as it is.
    while (myState == LavamanderState::Walking) {
        // Frames go on in a pause, and each step digs.
        if (Time().Delta() > 0 && !Walk()) break;
        co_await FrameEnd();
    }

    myAnimator.SetBool("walking", false);
    TellMeAboutIt("See ya later, going underground");
    myAnimator.SetTrigger("exit");
    // By now lavaExit is settled. PlayExitSound asks for the effect again and has to get this same
    // one.
    ExitEffect()->Play();
    co_await Seconds(myAnimator->ClipLength(animExit));

    TellMeAboutIt("has left the building");
    if (const auto spawner = LavamanderSpawner::Instance()) {
        spawner->DestroyLavamander(this);
    } else {
        Object().Destroy();
    }
}

// The new heading lies within half the angle to either side of the old one: facing 30 degrees with
// an angle of 90, it aims for somewhere from -15 to 75. The body keeps its old heading, without
// any tilt, and Walk turns it gradually.
void Lavamander::StartWalking() {
    const float heading = Object().Euler().y;
    targetRotation = AngleAxis(heading + Random().Range(-angle / 2, angle / 2), kUp);
    myState = LavamanderState::Walking;
    myAnimator.SetBool("walking", true);
    lastPosition = Position();
    TellMeAboutIt("I'm going to start walking around now, look out!");
    Object().SetRotation(AngleAxis(heading, kUp));
}

// Needs a positive frame time, since it divides by it; Live skips the call while time stands
// still.
bool Lavamander::Walk() {
    SceneObject& self = Object();
    const float delta = Time().Delta();
    // Speed is measured from where it really got to since the last call, not from moveSpeed. If
    // something pushes it back by its whole step, this comes out as zero.
    const Vec3 velocity = (Position() - lastPosition) / delta;
    lastPosition = Position();
    self.SetRotation(Lerp(self.Rotation(), targetRotation, delta * rotationAdjustSpeed));
    self.SetPosition(Position() + self.Forward() * delta * moveSpeed);
    // This must come before the patience test: breaking or digging something resets the slow time,
    // so a lavamander that is making headway doesn't give up.
    DetectOverlap();

    // Only speed along its facing counts, so being pushed sideways or backwards is slow too. Slow
    // time is paid back at the rate it builds up: after 2 s slow and 1 s at full speed, 1 s
    // remains, and with a patience of 3 it has 2 s left.
    if (dot(velocity, self.Forward()) < minSpeed) {
        timeSpentGoingSlow += delta;
    } else if (timeSpentGoingSlow > 0) {
        timeSpentGoingSlow -= delta;
    }
    if (timeSpentGoingSlow > patience) {
        ChooseGroundExit("I'm stuck and bored. I'm outta here.");
        return false;
    }
    if (forceQuit) return false;

    myAnimator.SetFloat("speed", Clamp(Length(velocity), kSlowestGait, 1.0f) / moveSpeed);
    // Height is left out of the distance. In a level without an elevator the test is skipped.
    if (elevatorPosition && Length(WithY(*elevatorPosition - Position(), 0)) < maxDistanceToElevator) {
        ChooseGroundExit("I'm getting too close to the elevator, see ya!");
        return false;
    }
    return true;
}

void Lavamander::DetectOverlap() {
    const Vec3 head = frontRef->Position();
    // Tiles are looked up by rounded x and z: a head at x 3.4 and z 6.6 is over tile (3, 7).
    const TileName underHead = LevelGrid::Instance()->GetTileNameAt(RoundToInt(head.x), RoundToInt(head.z));
    if (underHead == TileName::Null || underHead == TileName::Pit) {
        TellMeAboutIt("I fell in a pit!");
        myState = LavamanderState::Exiting;
        // In any other world lavaExit keeps the value it had.
        if (Loader::Instance()->currentWorldType == World::Lava) lavaExit = true;
        return;
    }
    const QueryFilter solids{smashTheseLayers, Triggers::Ignore};
    for (const Ref<Collider>& what : Physics().OverlapCapsule(head, backRef->Position(), scanRadius, solids)) {
        // Handling one collider can destroy the owner of another later in the list, so each is
        // checked just before its turn.
        if (what && !what->Object().IsDying()) HandleCollision(what);
    }
}

// Apart from the early returns, the cases are not exclusive: one thing may be broken, damaged, dug
// and taken for a wall in the same call.
void Lavamander::HandleCollision(Ref<Collider> what) {
    // What it does to the thing may take the collider away.
    SceneObject& thing = what->Object();
    if (thing.IsWithin(Object())) return;
    const Ref<SceneObject> root = thing.Root();
    // Returning here spares players and other lavamanders the damage dealt further down.
    if (root->Get<PlayerBehaviour>() || root->Get<Lavamander>()) return SteerAround(root->Position());

    // There is no return, so the giant fossil still goes through the cases below.
    if (isFinalLevel && thing.tag == "GiantFossil") {
        ChooseGroundExit(fmt::format("I hit a Giant Fossil ({}), so I'm outta here.", thing.name));
        myState = LavamanderState::Exiting;
    }
    if (const Ref<FossilPiece> piece = root->Get<FossilPiece>(); piece && piece->destructable) {
        SkeletonUtility::FireFossilBroken(piece, "lavamander");
        piece->OnBreak();
    }
    // A part that can take damage itself goes before its root. The slow time is reset whether or
    // not the damage is accepted.
    if (const Ref<ICanDamage> victim = thing.Get<ICanDamage>() ? thing.Get<ICanDamage>() : root->Get<ICanDamage>()) {
        victim->OnDamage(1, &Object());
        TellMeAboutIt("I dealt damage to " + thing.name);
        timeSpentGoingSlow = 0;
    }
    bool isWall = wallLayer.Has(thing.GetLayer());
    if (const Ref<ICanDig> tile = thing.Get<ICanDig>()) {
        // The |= keeps a wall recognised by its layer, whatever the dig returns, and makes a wall
        // of any tile that bounces it off.
        isWall |= tile->OnDig(1) == DigResult::Bounce;
        TellMeAboutIt("I hit a tile! " + thing.name);
        timeSpentGoingSlow = 0;
    }
    if (isWall) {
        ChooseGroundExit(fmt::format("I hit a wall ({}), so I'm outta here.", thing.name));
        myState = LavamanderState::Exiting;
    }
}

// The facing is blended with the way from the obstacle, kept level: in a 0.02 s frame at rate 10,
// a fifth of the way.
void Lavamander::SteerAround(Vec3 steerAroundThis) {
    const Vec3 away = WithY(Position() - steerAroundThis, 0);
    Object().LookAt(Position() + Lerp(Object().Forward(), away, Time().Delta() * turnAwayRate));
    // Without this, Walk would turn it back towards its old heading in the next step.
    targetRotation = Object().Rotation();
}

// Picks only the manner of leaving. The caller still has to end the walk, by its return value or
// by myState.
void Lavamander::ChooseGroundExit(std::string_view reason) {
    lavaExit = false;
    TellMeAboutIt(reason);
}

void Lavamander::PlayExitSound() {
    Sound().PlayOneShot(lavaExit ? audioExitLava : audioExitGround, Position());
    const Ref<ParticleSystem> effect = ExitEffect();
    effect->Object().SetParent({});
    // Once detached, the effect no longer goes when the lavamander does, so it gets its own end
    // after its duration.
    effect->Object().Destroy(effect->duration);
}

void Lavamander::TellMeAboutIt(std::string_view message) const {
    if (tellMeAboutYourself) Log::Info(*this, "{}: {}", Name(), message);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Lavamander>;
