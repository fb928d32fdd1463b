/*
 * Loads the content into a World of its own and gathers the errors logged meanwhile as mistakes.
 * Templates come first, then resources, then scenes, and last the registered rules, which get the
 * roots built for each scene. Rules register themselves through the ContentRule constructor before
 * the check runs.
 */
#include "engine/scene/content_check.h"

#include "engine/scene/object_builder.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

void LoadResources(ContentStore& content) {
    for (const auto& [className, type] : ClassRegistry::Get().resources) {
        // Classes in the shared folder are left to the loop below, where each document names its
        // own class.
        if (type->folder == Resource::kFolder) continue;
        for (const std::string& name : content.Names(type->folder, ".json")) Resources().FindDescribed(name, *type);
    }
    for (const std::string& name : content.Names(Resource::kFolder, ".json")) {
        const auto document = content.Document(fmt::format("{}/{}.json", Resource::kFolder, name));
        if (document && !document->Find("class") && !document->Find("base")) {
            Log::Error("{}", document->place.Tell("A data asset must name its class."));
        } else {
            Resources().FindDescribed(name, ResourceClassOf<Resource>());
        }
    }
}

CheckedScenes LoadScenes(ContentStore& content) {
    CheckedScenes built;
    for (const std::string& name : content.Names("scenes", ".json")) {
        Scene& into = Scenes().Templates();
        // The scenes are all built into one Scene, so the count marks where this one begins: with
        // 5 roots before and 8 after, it owns roots 5 to 7.
        const size_t before = into.Roots().size();
        ObjectBuilder builder(into);
        if (const auto document = content.Document(fmt::format("scenes/{}.json", name))) builder.BuildRoots(*document);
        builder.Link();
        const std::vector<Ref<SceneObject>> roots = into.Roots();
        built[name].assign(roots.begin() + static_cast<std::ptrdiff_t>(before), roots.end());
    }
    return built;
}

}  // namespace

ContentRule::ContentRule(Check check) {
    All().push_back(check);
}

std::vector<ContentRule::Check>& ContentRule::All() {
    // A static inside the function exists by the first call, so constants in other source files
    // can register in whatever order they are initialised.
    static std::vector<Check> rules;
    return rules;
}

std::vector<std::string> CheckAllContent(ContentStore& content) {
    std::vector<std::string> mistakes;
    const Log::Redirection collecting([&](const Log::Line& line) {
        if (line.level == Log::Level::Error) AddUnique(mistakes, line.text);
    });
    World world(content);
    // Must be set before the first load, since resources and components have their content checked
    // as they are loaded and not again later.
    Resources().checksContent = true;
    // A template first built while a scene links would put its root among that scene's roots, so
    // templates are loaded ahead.
    for (const std::string& name : content.Names("templates", ".json")) Resources().Template(name);
    LoadResources(content);
    const CheckedScenes scenes = LoadScenes(content);
    std::vector<std::string> faults;
    for (const ContentRule::Check rule : ContentRule::All()) rule(content, scenes, faults);
    for (const std::string& fault : faults) AddUnique(mistakes, fault);
    return mistakes;
}

}  // namespace Engine
