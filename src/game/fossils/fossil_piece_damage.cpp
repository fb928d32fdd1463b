// How a piece is damaged, broken and lost.

#include "engine/audio/sound.h"
#include "engine/effects/particle_system.h"
#include "game/fossils/fossil_broken.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/schematic_door_template.h"
#include "game/fossils/skeleton_utility.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

constexpr const char* kSoundHit = "event:/SFX/Fossil_Hit";
constexpr const char* kSoundBreak = "event:/SFX/Fossil_Break";
/// A piece that falls within this many seconds of being let go is on the players' conscience.
constexpr float kBlameTime = 5;
constexpr float kFallTime = 2;

}  // namespace

bool FossilPiece::OnDamage(float amount, Ref<SceneObject> damager) {
    if (!destructable || (damager && damager->Get<PlayerBehaviour>())) return false;
    if (damageFx) damageFx->Play();
    myProperties.currentDurability -= amount;
    UpdateVisuals(false);
    if (myProperties.currentDurability <= 0) {
        OnBreak();
    } else {
        Sound().PlayOneShot(kSoundHit, Position());
    }
    return true;
}

void FossilPiece::OnBreak() {
    for (const auto& outline : std::vector(onTemplates)) {
        if (outline) outline->RemoveOverlapFossil(this);
    }
    // It is still there for the rest of the frame, and must not break a second time.
    if (!std::exchange(destructable, false)) return;

    BreakConnections();
    Sound().PlayOneShot(kSoundBreak, Position());
    if (brokenPrefab) {
        const Ref<FossilBroken> debris = Instantiate(brokenPrefab, {Position(), Object().Rotation()});
        debris->BreakFX(placementSize.x, placementSize.y, myProperties.worldType);
    }
    Object().Destroy();
}

bool FossilPiece::OnCrush() {
    if (!destructable) return false;
    SkeletonUtility::FireFossilBroken(this, "cavein");
    OnBreak();
    return true;
}

void FossilPiece::Exploded() {
    if (destructable) OnBreak();
}

void FossilPiece::OnFall() {
    if (std::exchange(falling, true)) return;
    BreakConnections();
    if (Time().Now() - lastReleaseTime < kBlameTime) SkeletonUtility::FireFossilBroken(this, "pit");
    Object().Destroy(kFallTime);
}

}  // namespace Tarnwick
