/*
 * Lets players grab and drag a body, and keeps its true mass through grabs and saves. The mass is
 * recorded when the body is first found; grabbing, releasing and saving all work from that record.
 * The list of attached players lets BreakJointConnections free them together.
 */
#include "game/items/draggable.h"

#include "engine/base/text.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {

namespace {

constexpr float kPoweredMassFactor = 0.5f;
/// Physics can do nothing with a mass beyond these.
constexpr double kLeastMass = 1e-6;
constexpr double kMostMass = 1e9;

void BringToRest(Rigidbody& body) {
    body.velocity = body.angularVelocity = {};
}

}  // namespace

void Draggable::Describe(Description<Draggable>& self) {
    self.Base<SaveWithLevel>();
    self.Field("isCrushable", &Draggable::isCrushable);
    self.Field("myRigidbody", &Draggable::myRigidbody);
}

void Draggable::OnCreate() {
    ConnectRigidbody();
    Object().SetLayer("Interact");
}

bool Draggable::ConnectRigidbody() {
    if (!myRigidbody) myRigidbody = Get<Rigidbody>();
    // Recorded once, since a later call may find the mass already reduced by a grab.
    if (myRigidbody && !originalMass) originalMass = myRigidbody->mass;
    return bool(myRigidbody);
}

void Draggable::Constrain(Constraints constraints) {
    if (ConnectRigidbody()) myRigidbody->constraints = constraints;
}

bool Draggable::OnGrab(Ref<PlayerBehaviour> who) {
    if (!ConnectRigidbody()) return false;
    // Taken from the original, so a second powered player doesn't halve it again: 10 stays at 5.
    if (who->HasDragPowerup()) myRigidbody->mass = *originalMass * kPoweredMassFactor;
    BringToRest(*myRigidbody);
    who->angularDragFiltering = false;
    AddUnique(attachedPlayers, who);
    who->OnDragStart(&Object());
    return true;
}

void Draggable::OnRelease(Ref<PlayerBehaviour> who) {
    EraseFirst(attachedPlayers, who);
    EraseDead(attachedPlayers);
    who->OnDragEnd(&Object());
    BringToRest(*who->myRigidbody);
    if (ConnectRigidbody()) myRigidbody->mass = *originalMass;
    OnLockReset();
}

bool Draggable::OnCrush() {
    if (isCrushable) Object().Destroy();
    return isCrushable;
}

void Draggable::BreakJointConnections() {
    // The list is emptied before the calls, so changes to it during OnDragEnd can't upset the
    // loop.
    for (const Ref<PlayerBehaviour>& player : std::exchange(attachedPlayers, {})) {
        if (player) player->OnDragEnd(&Object());
    }
}

std::string Draggable::GetExtraData() {
    ConnectRigidbody();
    return originalMass ? fmt::format("{:.7g}", *originalMass) : "";
}

void Draggable::ProcessExtraData(const std::string& extra) {
    std::string text = extra;
    // Accepts a decimal comma, so 2,5 reads as 2.5.
    std::ranges::replace(text, ',', '.');
    const std::optional<double> mass = ParseNumber(text);
    if (!mass || *mass < kLeastMass || *mass > kMostMass) return;
    // Set before ConnectRigidbody, which would otherwise record the body's current mass.
    originalMass = static_cast<float>(*mass);
    if (ConnectRigidbody()) myRigidbody->mass = *originalMass;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Draggable>;
