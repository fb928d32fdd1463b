/*
 * Turns each stroke into a smaller, fainter decal and at last into the object's removal. `OnUse`
 * lowers the count of strokes left and `LerpMat` then shows that count, so restored data, which
 * sets the count in `ProcessExtraData`, goes through the same step. Opacity and size both follow
 * from the count as a share of the total.
 */
#include "game/grid/sweepy_dirt.h"

#include "engine/audio/sound.h"
#include "engine/base/record.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/decal_projector.h"

namespace Tarnwick {
namespace {

constexpr float kVanishDelay = 0.5f;
constexpr float kLeastSize = 0.001f;
constexpr float kGreatestSize = 10;

struct SweepyDirtData {
    int currentDirtiness = -1;
    int dirtiness = 0;

    static void Describe(Description<SweepyDirtData>& self) {
        self.Field("currentDirtiness", &SweepyDirtData::currentDirtiness);
        self.Field("dirtiness", &SweepyDirtData::dirtiness);
    }

    // A `currentDirtiness` still at its default of -1 fails here, and a total of at least one
    // keeps `NormalizedDirtiness` from dividing by zero.
    bool IsUsable() const { return dirtiness >= 1 && currentDirtiness >= 0 && currentDirtiness <= dirtiness; }
};

}  // namespace

void SweepyDirt::Describe(Description<SweepyDirt>& self) {
    self.Base<SaveWithLevel>();
    self.Field("dirtiness", &SweepyDirt::dirtiness);
    self.Field("audioSweep", &SweepyDirt::audioSweep);
    self.Field("currentDirtiness", &SweepyDirt::currentDirtiness);
    self.Field("sweepTweenTime", &SweepyDirt::sweepTweenTime);
    self.Field("myCollider", &SweepyDirt::myCollider);
    self.Field("particles", &SweepyDirt::particles);
    self.Field("decal", &SweepyDirt::decal);
    self.Field("decalRenderer", &SweepyDirt::decalRenderer);
    self.Field("scaleDownCurve", &SweepyDirt::scaleDownCurve);
}

void SweepyDirt::CheckContent(std::vector<std::string>& faults) const {
    if (dirtiness < 1) faults.emplace_back("Dirt must take at least one stroke.");
}

void SweepyDirt::OnCreate() {
    originalScale = decal->LocalScale();
    myCollider->SetEnabled(true);
    // Zero is kept, so dirt that is already gone takes no stroke; any other count starts at the
    // full total.
    if (currentDirtiness != 0) currentDirtiness = dirtiness;
}

bool SweepyDirt::OnUse(Ref<PlayerBehaviour> /*player*/) {
    if (currentDirtiness <= 0) {
        myCollider->SetEnabled(false);
        return false;
    }
    --currentDirtiness;
    Sound().PlayOneShot(audioSweep, Position());
    Run(LerpMat());
    particles->color = {1, 1, 1, NormalizedDirtiness()};
    particles->Object().SetLocalScale(Vec3(SizeFactor()));
    particles->Play();
    return true;
}

Sequence SweepyDirt::LerpMat() {
    // The collider goes off at once so that it takes no further stroke, while the object itself
    // lasts another half second.
    if (currentDirtiness == 0) {
        myCollider->SetEnabled(false);
        Object().Destroy(kVanishDelay);
        co_return;
    }
    decalRenderer->tint = {0.5f, 0.5f, 0.5f, NormalizedDirtiness()};
    const Vec3 target{Vec2(originalScale) * SizeFactor(), originalScale.z};
    auto shrink = Tween(sweepTweenTime, [this, target](float fraction) {
        // Each step starts from the scale reached so far, not from a fixed first one, so the
        // shrinking isn't linear; a fraction of 1 still lands on the target.
        decal->SetLocalScale(Lerp(decal->LocalScale(), target, fraction));
    });
    co_await shrink;
}

float SweepyDirt::NormalizedDirtiness() const {
    // After one of three strokes this is 2 / 3, about 0.67.
    return static_cast<float>(currentDirtiness) / static_cast<float>(dirtiness);
}

float SweepyDirt::SizeFactor() const {
    return Clamp(scaleDownCurve.Evaluate(NormalizedDirtiness()), kLeastSize, kGreatestSize);
}

std::string SweepyDirt::GetExtraData() {
    return ToJson(SweepyDirtData{currentDirtiness, dirtiness});
}

void SweepyDirt::ProcessExtraData(const std::string& extra) {
    const auto saved = FromJson<SweepyDirtData>(extra);
    // Data that can't be read or is out of range leaves the dirt as it was.
    if (!saved || !saved->IsUsable()) return;
    dirtiness = saved->dirtiness;
    currentDirtiness = saved->currentDirtiness;
    Run(LerpMat());
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SweepyDirt>;
