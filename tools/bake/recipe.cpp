/*
 * Gathers source files and finds the recipe for a file's ending. Sources::Below reads a whole
 * folder tree up front, keyed by bare file name; a Job looks up its includes there and parses
 * documents on demand; Recipe objects enter themselves in a table that Recipe::For searches. Bad
 * input is reported by throwing a Mistake.
 */
#include "bake/recipe.h"

#include <fmt/format.h>

#include "engine/base/content_store.h"
#include "engine/base/files.h"
#include "engine/base/lists.h"
#include "engine/base/notation.h"

namespace Bake {
namespace {

std::map<std::string, const Recipe*>& RecipesByEnding() {
    // Made on first use, because recipes such as kModels register from the constructors of
    // globals, whose order across files is not defined.
    static std::map<std::string, const Recipe*> recipes;
    return recipes;
}

Value Parse(const Sources::File& file) {
    auto [document, error] = ParseNotation(file.bytes, file.path);
    if (!error.empty()) throw Mistake(error);
    // A structured binding isn't moved on return by itself; without std::move the document would
    // be copied.
    return std::move(document);
}

}  // namespace

Sources Sources::Below(const std::filesystem::path& project, const std::string& folder) {
    Sources sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project / folder)) {
        const std::string name = entry.path().filename();
        if (!entry.is_regular_file() || name.starts_with('.')) continue;
        const std::string path = entry.path().lexically_relative(project);
        const auto bytes = ReadFile(entry.path());
        if (!bytes) throw Mistake(fmt::format("{}: This file can't be read.", path));
        const auto [known, isNew] = sources.files.try_emplace(name, File{path, *bytes});
        // try_emplace keeps the first file, so the message can name both paths.
        if (!isNew) throw Mistake(fmt::format("{}: {} has the same name.", path, known->second.path));
    }
    return sources;
}

Job::Job(const Sources& sources, std::string fileName) : sources(sources), fileName(std::move(fileName)) {}

Value Job::Document() const {
    return Parse(Source());
}

const Sources::File& Job::Include(const std::string& otherFileName, const Value& askedAt) {
    const auto found = sources.files.find(otherFileName);
    if (found == sources.files.end()) throw Mistake(askedAt, fmt::format("There is no file '{}'.", otherFileName));
    AddUnique(includes, otherFileName);
    return found->second;
}

Value Job::IncludeDocument(const std::string& otherFileName, const Value& askedAt) {
    return Parse(Include(otherFileName, askedAt));
}

void Job::EmitDocument(std::string key, Value document) {
    if (document.IsMap()) document.Add(std::string(kSourceKey), Source().path);
    Emit(std::move(key), WriteJson(document, JsonLayout::SourceLines) + '\n');
}

Recipe::Recipe(std::string ending, std::vector<std::string> codeFolders, std::function<void(Job&)> bake)
    : codeFolders(std::move(codeFolders)), bake(std::move(bake)) {
    // Keeps a bare pointer, so a recipe must stay in place for as long as it may be looked up. A
    // later one for the same ending replaces the earlier.
    RecipesByEnding()[std::move(ending)] = this;
}

const Recipe* Recipe::For(const std::string& fileName) {
    // The ending includes its dot, and only the last one counts: 'a.b.model' gives '.model'.
    const auto found = RecipesByEnding().find(std::filesystem::path(fileName).extension());
    return found == RecipesByEnding().end() ? nullptr : found->second;
}

}  // namespace Bake
