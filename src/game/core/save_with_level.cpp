/*
 * Gives objects what they need to be saved and brought back: the name of their template, a body
 * that can be taken away or held still, and `SpawnLevelObject`, which rebuilds one from its
 * record.
 */
#include "game/core/save_with_level.h"

#include "engine/physics/rigidbody.h"

namespace Tarnwick {
namespace {

constexpr float kDestroyDelay = 1;

}  // namespace

void SaveWithLevel::Describe(Description<SaveWithLevel>& self) {
    self.Field("resourcePath", &SaveWithLevel::resourcePath);
    self.Field("inElevator", &SaveWithLevel::inElevator);
    self.Operation("DestroyThis", &SaveWithLevel::DestroyThis);
}

void SaveWithLevel::OnLoaded() {
    // Only the root of a template takes its own name as the path; a path that was already set is
    // kept.
    if (resourcePath.empty() && Object().IsTemplate() && !Object().Parent()) resourcePath = Name();
}

void SaveWithLevel::SetRigidbodyActive(bool value) {
    if (value) {
        if (cachedRigidbody) cachedRigidbody->AddRigidbody(Object());
    } else if (const Ref<Rigidbody> body = Get<Rigidbody>()) {
        cachedRigidbody = CachedRigidbody(body);
        body->Remove();
    }
}

std::string SaveWithLevel::GetAssetName() const {
    if (resourcePath.empty()) Log::Error(*this, "{} has no asset name, so no load can bring it back.", Name());
    return resourcePath;
}

void SaveWithLevel::DestroyThis() {
    Object().Destroy(kDestroyDelay);
}

void SaveWithLevel::IsPassenger(bool value) {
    const Ref<Rigidbody> body = Get<Rigidbody>();
    if (!body) return;
    // Remembers whether the body was free to move before it was held. One that was kinematic to
    // begin with is left alone, both here and on release.
    if (value) hasNonKinematicRigidbody = !body->isKinematic;
    if (hasNonKinematicRigidbody) body->isKinematic = value;
}

Ref<SceneObject> SpawnLevelObject(const LevelObject& saved, Ref<SceneObject> parent, Vec3 offset) {
    const Ref<SceneObject> source = Resources().Template(saved.assetName);
    std::optional<SaveTransform> pose = saved.GetSaveTransform();
    if (!source || !pose) {
        Log::Warning("Tried to load '{}' but failed.", saved.assetName);
        return {};
    }
    // The offset is added before the parent's transform, so it counts in the parent's space. With
    // an unrotated, unscaled parent at (10, 0, 0), a saved (1, 0, 2) and an offset of (5, 0, 0)
    // give (6, 0, 2) locally and (16, 0, 2) in the world.
    pose->position += offset;

    const Ref<SceneObject> copy =
        Instantiate(source, {parent ? parent->ToWorld(pose->position) : pose->position, {}, parent});
    copy->name = source->name;
    pose->ApplyTo(*copy, true);
    if (const Ref<SaveWithLevel> savable = copy->Get<SaveWithLevel>()) {
        // Guarded, so that extra data an object can't digest doesn't stop the remaining entries
        // from being spawned.
        Guarded(savable.Get(), [&] { savable->ProcessExtraData(saved.detailedData); });
    } else {
        Log::Warning(
            "{} was spawned from a Level's LevelObjects/SaveWithLevel, but isn't itself a SaveWithLevel object. "
            "It won't get saved again.",
            copy->name);
    }
    return copy;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SaveWithLevel>;
template class Registered<Tarnwick::SaveLight>;
