/*
 * Decides once, at the start, whether a coin spins: while the Loader is loading, its animator is
 * switched off, otherwise it gets a random speed.
 */
#include "game/items/coin.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/loader.h"

namespace Tarnwick {
namespace {

constexpr float kSlowestSpin = 0.5f;
constexpr float kFastestSpin = 1.3f;

}  // namespace

void Coin::Describe(Description<Coin>& self) {
    self.Field("myAnimator", &Coin::myAnimator);
    self.Field("meshRenderer", &Coin::meshRenderer);
}

void Coin::OnStart() {
    // Unanimated, it lies flat.
    if (const auto loader = Loader::Instance(); loader && loader->loading) return myAnimator->SetEnabled(false);
    // Differing speeds keep the coins of a pile out of step.
    myAnimator->speed = Random().Range(kSlowestSpin, kFastestSpin);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Coin>;
