#pragma once

#include "game/core/cached_rigidbody.h"
#include "game/core/level_data.h"

namespace Tarnwick {

/// Base of everything that is saved with a level, or with the elevator's cargo.
class SaveWithLevel : public Component {
public:
    std::string resourcePath;  ///< The template that a load creates; the one it is on, unless content says otherwise.
    bool inElevator = false;

    static void Describe(Description<SaveWithLevel>& self);

    /// Takes the body away, remembering its settings, or gives it back.
    virtual void SetRigidbodyActive(bool value);
    /// What the class needs to restore itself. It comes back from a file, so `ProcessExtraData` must not trust it.
    virtual std::string GetExtraData() { return ""; }
    virtual void ProcessExtraData(const std::string& /*extra*/) {}
    virtual void ProcessOffset(Vec3 /*offset*/) {}

    /// Done with, and only waiting to go: a load mustn't bring it back.
    virtual bool IsOnItsWayOut() const { return Object().WillBeDestroyed(); }

    std::string GetAssetName() const;
    std::string GetTransformData() const { return TransformToSaveWorld(Object()).ToText(); }
    /// Local while it rides under the elevator's platform.
    SaveTransform TransformToSaveWorld(const SceneObject& object) const {
        return SaveTransform::Of(object, inElevator);
    }
    LevelObject ToLevelObject() { return {GetAssetName(), GetTransformData(), GetExtraData()}; }

    void DestroyThis();
    /// Holds a moving body still, or lets it move again.
    void IsPassenger(bool value);

    void OnLoaded() override;

protected:
    std::optional<CachedRigidbody> cachedRigidbody;

private:
    bool hasNonKinematicRigidbody = false;
};

/// Marks a light that belongs to a saved object.
class SaveLight : public Component {};

/// Creates what a record's entry describes, below `parent` and local to it if there is one, and hands it its extra
/// data. None, after a warning, if its template is gone or its transform is unusable.
Ref<SceneObject> SpawnLevelObject(const LevelObject& saved, Ref<SceneObject> parent = {}, Vec3 offset = {});

}  // namespace Tarnwick
