/*
 * Keeps a lamp lit only while it stands nearly upright, and lets its light reach crawlers along
 * the floor. Each frame compares the tilt with a threshold and switches through SetLight, which
 * updates the on flag; a separate sequence reads that flag at intervals and casts the rays.
 * Crushing, damage, breaking and falling all end in DestroyThis.
 */
#include "game/items/lamp.h"

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "game/core/loader.h"
#include "game/creatures/crawler.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr float kRayHeight = 0.1f;
constexpr float kFallTime = 2;

}  // namespace

void Lamp::Describe(Description<Lamp>& self) {
    self.Base<PickupAndHold>();
    self.Field("lightCollider", &Lamp::lightCollider);
    self.Field("lampLight", &Lamp::lampLight);
    self.Field("myAnimator", &Lamp::myAnimator);
    self.Field("breakEffect", &Lamp::breakEffect);
    self.Field("on", &Lamp::on);
    self.Field("angleThreshold", &Lamp::angleThreshold);
    self.Field("audioPickup", &Lamp::audioPickup);
    self.Field("audioDrop", &Lamp::audioDrop);
    self.Field("audioDestroy", &Lamp::audioDestroy);
    self.Field("audioFallover", &Lamp::audioFallover);
    self.Field("tellMeAboutYourself", &Lamp::tellMeAboutYourself);
    self.Field("scanFrequency", &Lamp::scanFrequency);
    self.Field("scanDistance", &Lamp::scanDistance);
    self.Field("dirChecks", &Lamp::dirChecks);
    self.Field("detectLayers", &Lamp::detectLayers);
}

void Lamp::OnStart() {
    if (!Object().Parent()) Object().SetLocalScale(Vec3(1));
    // This matters in the lab, where it forces the lamp dark. Elsewhere the argument equals the
    // current state and SetLight returns at once.
    SetLight(on);
    Run(KeepScanning());
}

void Lamp::OnFrame() {
    // Comparing with the yaw alone leaves the lean: a lamp turned 90 degrees and tipped 40
    // measures 40, so it goes out at the default threshold of 30. Exactly at the threshold nothing
    // changes.
    const float tilt = Angle(Object().LocalRotation(), FromEuler(0, Object().LocalEuler().y, 0));
    if (on && tilt > angleThreshold) {
        SetLight(false);
        // The flag is cleared only when the lamp stands up again, so relighting a tipped lamp from
        // outside doesn't repeat the sound.
        if (!std::exchange(fallenOver, true)) Sound().PlayOneShot(audioFallover, Position());
    } else if (!on && tilt < angleThreshold) {
        SetLight(true);
        fallenOver = false;
    }
}

void Lamp::SetLight(bool isLightOn) {
    const Ref<Loader> loader = Loader::Instance();
    const bool inLab = loader && loader->GetWorldType() == World::Lab;
    if (!inLab && isLightOn == on) return;
    on = isLightOn && !inLab;
    lampLight->SetActive(on);
    if (!inLab) OnLightToggle.Raise(lightCollider, on);
}

Sequence Lamp::KeepScanning() {
    while (true) {
        if (on) {
            for (const Ref<SceneObject>& ray : dirChecks) ShineAlong(*ray);
        }
        co_await Seconds(scanFrequency);
    }
}

void Lamp::ShineAlong(const SceneObject& ray) const {
    const auto hit = Physics().Raycast(WithY(ray.Position(), kRayHeight), ray.Forward(), scanDistance,
                                       {detectLayers, Triggers::Ignore});
    if (!hit) return;
    // Only the nearest hit counts, so anything else in detectLayers shields a crawler behind it.
    if (const Ref<Crawler> crawler = hit->collider->Get<Crawler>()) crawler->ShineLight(scanFrequency);
}

void Lamp::WasPickedUp(Ref<PlayerBehaviour> /*player*/) {
    myAnimator.SetTrigger("Lamp Off");
    if (!std::exchange(usedThisLevel, true)) PlayerManager::Instance()->PlayerUsedItem(ItemType::Lamp);
    Sound().PlayOneShot(audioPickup, Position());
}

// The base version isn't called, so a lamp never starts the wait for landSound.
void Lamp::WasDropped(Ref<PlayerBehaviour> /*player*/) {
    Sound().PlayOneShot(audioDrop, Position());
    myAnimator.SetTrigger("Lamp On");
}

bool Lamp::OnCrush() {
    TellMeAboutYourself("got broken by getting crushed.");
    DestroyThis(0);
    return true;
}

bool Lamp::OnDamage(float /*amount*/, Ref<SceneObject> damager) {
    TellMeAboutYourself("got damaged by " + (damager ? damager->name : "something"));
    DestroyThis(0);
    return true;
}

void Lamp::OnBreak() {
    TellMeAboutYourself("got broken (no specific cause, sorry!)");
    DestroyThis(0);
}

void Lamp::OnFall() {
    TellMeAboutYourself("got broken by falling.");
    // The sound and the effect come at once; only the removal waits the two seconds.
    DestroyThis(kFallTime);
}

void Lamp::DestroyThis(float delay) {
    // Keeps further knocks from repeating the sound and effect on an object that is already dying.
    if (Object().IsDying()) return;
    Sound().PlayOneShot(audioDestroy, Position());
    if (breakEffect) Instantiate(breakEffect, {Position()});
    Object().Destroy(delay);
}

void Lamp::TellMeAboutYourself(std::string_view message) const {
    if (tellMeAboutYourself) Log::Info(*this, "{}: {}", Name(), message);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Lamp>;
