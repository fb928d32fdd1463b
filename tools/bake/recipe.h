#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/description.h"

namespace Bake {

using namespace Engine;

/// A mistake in content. Throwing it fails the bake of one source with file, line and a sentence.
class Mistake : public std::runtime_error {
public:
    using runtime_error::runtime_error;
    Mistake(const Value& where, std::string_view sentence) : runtime_error(where.place.Tell(sentence)) {}
};

/// Reads a value, or a described record, of a source; the first problem is a `Mistake`.
template <class T>
T Read(const Value& value, T result = {}) {
    Reader reader;
    ReadValue(result, value, reader);
    if (!reader.problems.empty()) throw Mistake(reader.problems.front());
    return result;
}

/// The source files by file name. Their folders only keep order: no two may have the same name.
struct Sources {
    struct File {
        std::string path;  ///< From the project's root.
        std::string bytes;
    };

    static Sources Below(const std::filesystem::path& project, const std::string& folder);

    std::map<std::string, File> files;
};

/// The baking of one source file. Jobs run side by side, so a recipe keeps no state of its own.
class Job {
public:
    Job(const Sources& sources, std::string fileName);

    /// "Skull" for "content/models/fossils/Skull.model".
    std::string Name() const { return std::filesystem::path(fileName).stem(); }
    const std::string& FileName() const { return fileName; }
    const Sources::File& Source() const { return sources.files.at(fileName); }
    Value Document() const;

    /// Another source, by file name. This job is baked again whenever that one changes.
    const Sources::File& Include(const std::string& otherFileName, const Value& askedAt);
    Value IncludeDocument(const std::string& otherFileName, const Value& askedAt);

    /// Adds a file to the game's data, under a key such as "models/Skull.glb".
    void Emit(std::string key, std::string bytes) { outputs[std::move(key)] = std::move(bytes); }
    /// Emits JSON from which the game's messages can still point into this source.
    void EmitDocument(std::string key, Value document);

    const std::map<std::string, std::string>& Outputs() const { return outputs; }
    const std::vector<std::string>& Includes() const { return includes; }

private:
    const Sources& sources;
    std::string fileName;
    std::vector<std::string> includes;
    std::map<std::string, std::string> outputs;
};

/// How sources with one ending are baked. Defining one at namespace scope registers it.
struct Recipe {
    /// `codeFolders` lie below tools/bake; when a file in one of them changes, all such sources are baked again.
    Recipe(std::string ending, std::vector<std::string> codeFolders, std::function<void(Job&)> bake);
    Recipe(const Recipe&) = delete;

    static const Recipe* For(const std::string& fileName);

    std::vector<std::string> codeFolders;
    std::function<void(Job&)> bake;
};

}  // namespace Bake
