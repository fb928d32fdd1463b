/*
 * Finds templates and resources by name, builds each from its document on first request and keeps
 * it for later ones. WithBases first merges a document with those it builds on, and Build then
 * picks the class, creates the resource and reads its fields. Loading is recursive, since fields
 * may name further resources or templates, so new entries are stored before their fields are read.
 */
#include "engine/scene/resources.h"

#include "engine/scene/object_builder.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

constexpr int kLongestChainOfBases = 16;

std::shared_ptr<const Value> DocumentNamed(std::string_view folder, std::string_view name) {
    return World::Current().Content().Document(fmt::format("{}/{}.json", folder, name));
}

}  // namespace

Value WithBases(const Value& document, std::string_view folder, Reader& reader) {
    // Runs from the document to its remotest base. The pointers don't own anything, so the content
    // store must keep its documents until the merge is done.
    std::vector<const Value*> chain{&document};
    while (const Value* baseName = chain.back()->Find("base")) {
        const auto base = DocumentNamed(folder, baseName->AsString());
        // The chain starts with the document itself, so 16 bases are accepted and a 17th is taken
        // for a cycle. What was gathered up to then is still merged.
        if (!base || chain.size() > kLongestChainOfBases) {
            reader.Report(*baseName,
                          fmt::format(fmt::runtime(base ? "'{}' builds on itself." : "There is no '{}' to build on."),
                                      baseName->AsString()));
            break;
        }
        chain.push_back(base.get());
    }
    // Merging starts from a copy of the remotest base and lays each nearer document over it: if A
    // builds on B and B on C, the order is C, B, A, and A has the last word.
    Value merged = *chain.back();
    for (chain.pop_back(); !chain.empty(); chain.pop_back()) merged.Override(*chain.back());
    merged.Remove("base");
    return merged;
}

Ref<SceneObject> ResourceService::Template(std::string_view name) {
    // A name without a document isn't remembered, so it is looked up again at each request.
    if (const auto known = templates.find(name); known != templates.end()) return known->second;
    const auto document = DocumentNamed("templates", name);
    if (!document) return {};

    ObjectBuilder builder(Scenes().Templates());
    const Ref<SceneObject> root = &builder.Build(std::string(name), *document, nullptr);
    // Known before it is linked, since its fields may lead back to it.
    templates.emplace(name, root);
    builder.Link();
    return root;
}

std::optional<std::string> ResourceService::Text(std::string_view name) const {
    const ContentStore& content = World::Current().Content();
    const auto json = content.Read(fmt::format("text/{}.json", name));
    // The `.json` text comes before the `.txt` one; without either the result is empty.
    return json ? json : content.Read(fmt::format("text/{}.txt", name));
}

std::shared_ptr<Resource>& ResourceService::Slot(std::string_view folder, std::string_view name) {
    // Makes an empty slot for a new key. FindDescribed holds this reference while Build may add
    // more slots, so `resources` must be a container whose references survive insertion.
    return resources[fmt::format("{}/{}", folder, name)];
}

std::shared_ptr<Resource> ResourceService::FindDescribed(std::string_view name, const ResourceClass& type) {
    std::shared_ptr<Resource>& resource = Slot(type.folder, name);
    // A known resource is returned as the class it was first made with, whatever `type` is asked
    // for now. If building failed, the slot is still empty and the next request tries again.
    if (resource) return resource;
    if (const auto document = DocumentNamed(type.folder, name)) {
        SceneReader reader;
        Build(resource, name, *document, type, reader);
        reader.LogProblems();
    }
    return resource;
}

std::shared_ptr<Resource> ResourceService::FindData(std::string_view name) {
    if (const std::shared_ptr<Resource>& known = Slot(Resource::kFolder, name)) return known;
    const auto document = DocumentNamed(Resource::kFolder, name);
    if (!document) return {};
    // Without a class it would be made a bare resource, and a later search for its proper class would find that.
    SceneReader reader;
    // What this reader reports isn't logged; FindDescribed merges the bases again with a reader
    // whose problems are.
    if (!WithBases(*document, Resource::kFolder, reader).Find("class")) return {};
    return FindDescribed(name, ResourceClassOf<Resource>());
}

Value ResourceService::DataValue(const Value& path, Reader& reader) {
    const std::string& text = path.AsString();
    const std::string_view name = std::string_view(text).substr(0, text.find('.'));
    const std::shared_ptr<Resource> data = FindData(name);
    const auto& classes = ClassRegistry::Get().resources;
    // Looks up the class the object really has, because FindData asks merely for a Resource.
    const auto type = data ? classes.find(NameOf(typeid(*data))) : classes.end();
    if (type == classes.end()) {
        reader.Expected(path, "the name of a data asset whose document names its class");
        return {};
    }

    // The cast to void gives the address of the complete object, which the description of its real
    // class works on; the address of the Resource part may differ.
    Value value = type->second->describe().Write(dynamic_cast<const void*>(data.get()));
    // For "Tuning.jump.height" the dots at 6 and 11 first give "jump" and then "height", and the
    // missing third dot ends the loop. A path without a dot gives the whole asset.
    for (size_t dot = text.find('.'); dot != std::string::npos;) {
        const size_t end = text.find('.', dot + 1);
        const std::string field = text.substr(dot + 1, end == std::string::npos ? end : end - dot - 1);
        const Value* member = value.Find(field);
        if (!member) {
            reader.Report(path, fmt::format("{} has no field '{}'.", text.substr(0, dot), field));
            return {};
        }
        // The member lies inside `value`, so it is copied out before the assignment replaces its
        // owner.
        Value inner = *member;
        value = std::move(inner);
        dot = end;
    }
    return value;
}

std::shared_ptr<Resource> ResourceService::Make(const Value& fields, const ResourceClass& type, Reader& reader) {
    std::shared_ptr<Resource> resource;
    // The result has no name and no slot, so each call makes a new resource, or gives null if the
    // class is unknown.
    Build(resource, "", fields, type, reader);
    return resource;
}

void ResourceService::Build(std::shared_ptr<Resource>& resource, std::string_view name, const Value& document,
                            const ResourceClass& type, Reader& reader) const {
    Value fields = WithBases(document, type.folder, reader);
    const ResourceClass* actual = &type;
    // The class may also come from a base, as the bases are merged by now. An unknown one leaves
    // `resource` empty.
    if (const Value* className = fields.Find("class")) {
        const auto& classes = ClassRegistry::Get().resources;
        const auto found = classes.find(className->AsString());
        if (found == classes.end()) return reader.Expected(*className, "a class of resource");
        actual = found->second;
        fields.Remove("class");
    }

    // Fills the caller's slot before the fields are read, so a field that leads back to this
    // resource finds it there instead of building it again without end. It may then see fields
    // that aren't read yet.
    resource = actual->create();
    resource->name = name;
    actual->describe().Read(dynamic_cast<void*>(resource.get()), fields, reader);
    resource->OnLoaded();
    if (!checksContent) return;
    std::vector<std::string> faults;
    Guarded(nullptr, [&] { resource->CheckContent(faults); });
    for (const std::string& fault : faults) reader.Report(document, fault);
}

}  // namespace Engine
