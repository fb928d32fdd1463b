// Dirt and moss on a piece, and the brush that takes them off.

#include "engine/audio/sound_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/creatures/mushroom_manager.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/fossil_visuals.h"
#include "game/fossils/skeleton_utility.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_parameters.h"

namespace Tarnwick {
namespace {

constexpr const char* kSoundSweep = "event:/SFX/Fossil_Sweep";
constexpr const char* kSoundMoss = "event:/SFX/Fossil_SweepMoss";
constexpr const char* kSoundMossGrows = "event:/SFX/Fossil_MossGrow";
constexpr float kSweepReach = 0.3f;
constexpr float kMossSecondsPerStroke = 1.5f;
constexpr float kOvergrown = 0.9f;
// A negative amount tells a piece that has been swept from one at the default of 0, and it stays
// inside the range that IsUsable accepts.
constexpr float kMossSweptAway = -0.2f;
constexpr float kFullMossMassFactor = 3;

}  // namespace

void FossilPiece::SetupAudio() {
    audioEmitterNormal = Object().Add<SoundEmitter>([](SoundEmitter& emitter) { emitter.event = kSoundSweep; });
    audioEmitterMoss = Object().Add<SoundEmitter>([](SoundEmitter& emitter) { emitter.event = kSoundMoss; });
}

void FossilPiece::SweepAudio(bool allClean, bool isMoss) {
    const Ref<SoundEmitter> emitter = isMoss ? audioEmitterMoss : audioEmitterNormal;
    if (!emitter) return;
    emitter->Play();
    emitter->SetParameter("Clean", allClean ? 1 : 0);
}

void FossilPiece::GetDirty() {
    if (myProperties.currentDirtiness >= myProperties.maxDirtiness) return;
    myProperties.currentDirtiness += 1;
    UpdateVisuals(false);
}

// Aligning a piece on an outline also comes through here, so the early return keeps the visuals
// from being run again on a piece that has no dirt.
void FossilPiece::GetAllClean() {
    if (myProperties.currentDirtiness == 0) return;
    myProperties.currentDirtiness = 0;
    if (fossilVisuals) fossilVisuals->GetAllClean();
    UpdateVisuals(false);
}

// Reach is measured to the bounds and not to the centre, so a long piece can be brushed at its
// ends. Moss comes first: while the piece is mossy, a stroke leaves the dirt beneath it alone.
void FossilPiece::HandlePlayerSweep(Ref<PlayerBehaviour> /*player*/, Vec3 position) {
    if (!myCollider || Distance(myCollider->ClosestPointOnBounds(position), position) > kSweepReach) return;

    if (mossy) {
        SweepMoss();
        // The growth is read after the stroke has been taken off, so the sound already knows
        // whether this stroke used up the moss.
        SweepAudio(currentGrowValue <= 0, true);
        if (const auto mushrooms = MushroomManager::Instance()) {
            mushrooms->MossSweep(Normalized(Position() - position), WithY(Position(), myCollider->WorldBounds().max.y));
        }
    } else if (myProperties.IsDirty()) {
        SweepDirt();
    }
}

void FossilPiece::SweepDirt() {
    if (fossilVisuals) fossilVisuals->GetDusted();
    // At one layer or less the rest goes at once, so the count ends at exactly 0 and not below it.
    // Three layers take three strokes, and a remainder of 0.5 takes one.
    const bool lastLayer = myProperties.currentDirtiness <= 1;
    SweepAudio(lastLayer, false);
    if (lastLayer) return GetAllClean();
    myProperties.currentDirtiness -= 1;
    UpdateVisuals(false);
}

// Only the number changes here; the running GrowMoss sees it fall below zero and ends the moss.
// Growth goes on between strokes, so 8 seconds of moss take at least six strokes of 1.5.
void FossilPiece::SweepMoss() {
    currentGrowValue -= kMossSecondsPerStroke;
}

void FossilPiece::ApplyMoss() {
    ShowMoss(myProperties.mossAmount);
    // A second sequence would add its own frame time to currentGrowValue and double the speed of
    // growth.
    if (gettingMossy.IsRunning()) return;
    Sound().PlayOneShot(kSoundMossGrows, Position());
    gettingMossy = Run(GrowMoss());
}

void FossilPiece::ShowMoss(float amount) {
    myProperties.mossAmount = amount;
    if (fossilVisuals) fossilVisuals->SetMossVisuals(amount, true);
}

// The loop goes on after the moss is full grown, because it also keeps the mass up to date and
// waits for the brush. A stroke that brings the value back to mossGrowTime or less lets growth
// resume. With 8 seconds to grow, the amount is 0.5 after 4 seconds and overgrown from 7.2.
Sequence FossilPiece::GrowMoss() {
    mossy = true;
    while (mossy && currentGrowValue >= 0) {
        if (currentGrowValue <= mossGrowTime) {
            ShowMoss(mossGrowTime > 0 ? currentGrowValue / mossGrowTime : 1);
            currentGrowValue += Time().Delta();
            if (myProperties.mossAmount >= kOvergrown) GotMossy();
        }
        WeighMoss();
        co_await FrameEnd();
    }
    // If mossy was cleared elsewhere during the wait, the amount and the growth stay as they are;
    // only moss that was brushed below zero is reset.
    if (!std::exchange(mossy, false)) co_return;
    ShowMoss(kMossSweptAway);
    currentGrowValue = 0;
}

// Called for each frame of the growth, so it replaces the mass that OnGrab has set. With a normal
// mass of 1, half-grown moss makes it 2 and full moss 3, before the first holder's strength is
// multiplied in.
void FossilPiece::WeighMoss() {
    if (!ConnectRigidbody()) return;
    float mass = Lerp(normalMass, normalMass * kFullMossMassFactor, myProperties.mossAmount);
    // A power-up is no help against moss.
    if (!attachedPlayers.empty() && attachedPlayers[0]) mass *= attachedPlayers[0]->playerParameters->dragStrength;
    myRigidbody->mass = mass;
}

// GrowMoss calls this on each growing frame above the threshold, and the flag holds back the
// repeats.
void FossilPiece::GotMossy() {
    if (!std::exchange(wasMossy, true)) SkeletonUtility::FireFossilMoss();
}

}  // namespace Tarnwick
