/*
 * Indexes the files below a folder by relative path and reads their bytes only on request, beside
 * entries that live in memory. Document parses an entry through the Decoded cache and marks its
 * values with the source file, so that later messages can name it.
 */
#include "engine/base/content_store.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/notation.h"

namespace Engine {
namespace {

void AttributeTo(const std::string* file, Value& value) {
    value.place.file = file;
    for (Value& item : value.Items()) AttributeTo(file, item);
    for (Value::Member& member : value.Members()) AttributeTo(file, member.value);
}

}  // namespace

ContentStore::ContentStore(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, error)) {
        // Keys use forward slashes on every platform, which the prefix search in Names relies on.
        if (file.is_regular_file(error)) entries[file.path().lexically_relative(folder).generic_string()].file = file;
    }
}

void ContentStore::Put(const std::string& key, std::string bytes) {
    // Replaces the whole entry, so anything decoded from the old bytes leaves the cache with it.
    entries[key] = {.bytes = std::move(bytes)};
}

std::optional<std::string> ContentStore::Read(std::string_view key) const {
    const auto entry = entries.find(key);
    if (entry == entries.end()) return std::nullopt;
    return entry->second.file.empty() ? entry->second.bytes : ReadFile(entry->second.file);
}

std::vector<std::string> ContentStore::Names(std::string_view folder, std::string_view ending) const {
    const std::string prefix = fmt::format("{}/", folder);
    std::vector<std::string> names;
    // Keys are sorted, so those with the prefix stand together and the first without it ends the
    // search. Names keep their subfolders: "sounds/SFX/A.json" in "sounds" gives "SFX/A".
    for (auto entry = entries.lower_bound(prefix); entry != entries.end(); ++entry) {
        const std::string& key = entry->first;
        if (!key.starts_with(prefix)) break;
        if (key.ends_with(ending))
            names.push_back(key.substr(prefix.size(), key.size() - prefix.size() - ending.size()));
    }
    return names;
}

std::shared_ptr<const Value> ContentStore::Document(std::string_view key) {
    return Decoded<Value>(key, [&](const std::string& text) -> std::shared_ptr<Value> {
        auto [document, error] = ParseNotation(text, key);
        if (!error.empty()) {
            Log::Error("{}", error);
            // Decoded takes null for not made yet, so each further request parses the entry and
            // logs the error again.
            return nullptr;
        }
        if (const Value* source = document.Find(kSourceKey)) {
            // The name is interned before the removal, since the source pointer refers to a value
            // inside the document.
            AttributeTo(SourcePlace::InternFile(source->AsString()), document);
            document.Remove(kSourceKey);
        }
        return std::make_shared<Value>(std::move(document));
    });
}

}  // namespace Engine
