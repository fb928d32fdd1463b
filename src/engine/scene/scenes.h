#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/sequence.h"
#include "engine/scene/world.h"

namespace Engine {

/// The objects that are loaded and unloaded together.
class Scene final : public Referent {
public:
    const std::string& Name() const { return name; }
    /// The place of its name in the data asset "SceneOrder", or -1. Saves hold it, so that list only ever grows.
    int BuildIndex() const { return buildIndex; }
    std::vector<Ref<SceneObject>> Roots() const;
    bool HoldsTemplates() const { return holdsTemplates; }

private:
    friend class SceneObject;
    friend class SceneService;

    std::string name;
    int buildIndex = -1;
    bool holdsTemplates = false;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

enum class LoadMode { Single, Additive };

/// A load that has been asked for. Awaiting it resumes in the frame that carried it out, once the new
/// objects have started.
struct SceneChange {
    Wait wait = NextFrame();

    Wait operator co_await() const { return wait; }
};

/// The loaded scenes. A change is carried out at the beginning of the next frame.
class SceneService : public Service {
public:
    SceneService();

    /// After the creation and enable hooks of the new scene, before its start hooks.
    Event<Ref<Scene>, LoadMode> onLoaded;

    bool Exists(std::string_view name) const;
    SceneChange Load(std::string name, LoadMode mode = LoadMode::Single);

    /// The scene that gets new roots. Before the first load it is an empty one without a name.
    Ref<Scene> Active() const { return active; }
    void SetActive(Ref<Scene> scene);
    std::vector<Ref<Scene>> Loaded() const;
    Ref<Scene> Named(std::string_view name) const;

    /// The roots of the loaded scenes, then the kept ones.
    std::vector<Ref<SceneObject>> Roots() const;
    /// The first active object of that name. These two walk every object.
    Ref<SceneObject> FindObject(std::string_view name) const;
    std::vector<Ref<SceneObject>> FindTagged(std::string_view tag) const;

    Scene& Kept() { return kept; }
    Scene& Templates() { return templates; }

private:
    friend class World;

    struct Request {
        std::string toLoad;
        LoadMode mode = LoadMode::Single;
    };

    void CarryOutRequests();
    void LoadNow(const std::string& name, LoadMode mode);
    void UnloadNow(std::vector<Ref<Scene>> scenes);
    void DestroyEverything();
    static void Empty(const std::vector<Ref<Scene>>& scenes);
    Scene& AddScene(std::string name);

    std::vector<std::unique_ptr<Scene>> loaded;
    Scene kept;
    Scene templates;
    Ref<Scene> active;
    std::vector<Request> requests;
};

inline SceneService& Scenes() {
    return World::Current().Get<SceneService>();
}

}  // namespace Engine
