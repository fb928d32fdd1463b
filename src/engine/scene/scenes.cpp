/*
 * Loads, unloads and searches scenes. Load only queues a request; World::RunFrame calls
 * CarryOutRequests, which builds each scene from its JSON document, settles which components are
 * active and raises onLoaded. Objects hang from the roots of a scene in `loaded`, or of `kept` and
 * `templates`, which loads never empty. Searches walk the loaded scenes and the kept one, but not
 * the templates.
 */
#include "engine/scene/scenes.h"

#include "engine/base/memory.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_builder.h"

namespace Engine {
namespace {

struct SceneOrder : Resource {
    std::vector<std::string> scenes;

    static void Describe(Description<SceneOrder>& order) { order.Field("scenes", &SceneOrder::scenes); }
};

std::string KeyOf(std::string_view sceneName) {
    return fmt::format("scenes/{}.json", sceneName);
}

// Walks depth first, a parent before its children, so hits come in hierarchy order. An inactive
// object is skipped together with everything below it.
template <class Test>
void CollectActive(const std::vector<Ref<SceneObject>>& objects, Test test, std::vector<Ref<SceneObject>>& found) {
    for (const Ref<SceneObject>& object : objects) {
        if (!object->IsActive()) continue;
        if (test(*object)) found.push_back(object);
        CollectActive(object->Children(), test, found);
    }
}

std::vector<Ref<SceneObject>> RootsOf(const std::vector<Ref<Scene>>& scenes) {
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<Scene>& scene : scenes) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    return roots;
}

}  // namespace

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> list;
    for (const auto& root : roots) list.push_back(root.get());
    return list;
}

SceneService::SceneService() {
    templates.holdsTemplates = true;
    // Gives `active` a scene to point to before the first load.
    active = &AddScene("");
}

bool SceneService::Exists(std::string_view name) const {
    return World::Current().Content().Has(KeyOf(name));
}

// The name is not checked here: a missing scene is only logged when the request is carried out.
// The returned wait ends in the next frame, where sequences go on after the requests and the start
// hooks.
SceneChange SceneService::Load(std::string name, LoadMode mode) {
    requests.push_back({std::move(name), mode});
    return {};
}

// A scene that is not in `loaded`, such as the kept one, is ignored.
void SceneService::SetActive(Ref<Scene> scene) {
    if (Contains(Loaded(), scene)) active = scene;
}

std::vector<Ref<Scene>> SceneService::Loaded() const {
    std::vector<Ref<Scene>> list;
    for (const auto& scene : loaded) list.push_back(scene.get());
    return list;
}

Ref<Scene> SceneService::Named(std::string_view name) const {
    const auto found = std::ranges::find(loaded, name, &Scene::Name);
    return found == loaded.end() ? nullptr : found->get();
}

std::vector<Ref<SceneObject>> SceneService::Roots() const {
    std::vector<Ref<SceneObject>> roots = RootsOf(Loaded());
    std::ranges::copy(kept.Roots(), std::back_inserter(roots));
    return roots;
}

Ref<SceneObject> SceneService::FindObject(std::string_view name) const {
    std::vector<Ref<SceneObject>> found;
    const auto hasName = [&](const SceneObject& object) { return object.name == name; };
    // Gathers every match although only the first is returned, so an early hit saves no time.
    CollectActive(Roots(), hasName, found);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<SceneObject>> SceneService::FindTagged(std::string_view tag) const {
    std::vector<Ref<SceneObject>> found;
    const auto hasTag = [&](const SceneObject& object) { return object.tag == tag; };
    CollectActive(Roots(), hasTag, found);
    return found;
}

void SceneService::CarryOutRequests() {
    // Taken out first: a hook that calls Load during the loop adds to the emptied list, and its
    // request waits for the next frame.
    const std::vector<Request> now = std::exchange(requests, {});
    for (const Request& request : now) LoadNow(request.toLoad, request.mode);
    // What the scenes left behind and their documents' parsing took is not needed again soon.
    if (!now.empty()) ReturnFreedMemory();
}

void SceneService::LoadNow(const std::string& name, LoadMode mode) {
    const auto document = World::Current().Content().Document(KeyOf(name));
    // Returns before anything has changed, so a wrong name leaves the current scenes loaded.
    if (!document) return Log::Error("There is no scene '{}'.", name);

    // Listed before the new scene is added, so that a single load unloads the old scenes and not
    // the new one.
    const std::vector<Ref<Scene>> previous = Loaded();
    Scene& scene = AddScene(name);
    if (const auto order = Resources().Find<SceneOrder>("SceneOrder")) scene.buildIndex = IndexOf(order->scenes, name);
    if (mode == LoadMode::Single) UnloadNow(previous);

    ObjectBuilder builder(scene);
    builder.BuildRoots(*document);
    builder.Link();
    std::vector<Ref<Component>> components;
    for (const auto& root : scene.roots) root->PropagateActivity(components);
    Component::Reconcile(components);
    onLoaded.Raise(&scene, mode);
}

// The objects go first, while their scenes are still in `loaded`. Erasing the scenes then clears
// `active` if it pointed to one of them, and the first remaining scene takes over. After a single
// load that is the new scene.
void SceneService::UnloadNow(std::vector<Ref<Scene>> scenes) {
    Empty(scenes);
    std::erase_if(loaded, [&](const auto& scene) { return Contains(scenes, scene.get()); });
    if (!active) active = loaded.empty() ? &AddScene("") : loaded.front().get();
}

void SceneService::DestroyEverything() {
    std::vector<Ref<Scene>> scenes = Loaded();
    scenes.push_back(&kept);
    Empty(scenes);
    // Templates go in a pass of their own, after the objects of all other scenes.
    Empty({&templates});
}

// Lists the roots again after each pass and ends when none are left, so hooks must at some point
// stop making new ones.
void SceneService::Empty(const std::vector<Ref<Scene>>& scenes) {
    // Disable and destruction hooks may leave new objects behind.
    for (auto roots = RootsOf(scenes); !roots.empty(); roots = RootsOf(scenes)) {
        World::Current().Get<Lifecycle>().DestroyNow(roots);
    }
}

Scene& SceneService::AddScene(std::string name) {
    // Each scene has its own allocation, so the returned reference stays valid when `loaded`
    // grows.
    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>());
    scene.name = std::move(name);
    return scene;
}

}  // namespace Engine

template class Registered<Engine::SceneOrder>;
