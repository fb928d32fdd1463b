#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/value.h"

namespace Engine {

/// The table of baked files, by keys such as "templates/Lamp.json". A key is only ever looked up, never used as a
/// path, so a name from a save can't reach outside. The store outlives worlds and keeps what was decoded for the next.
class ContentStore {
public:
    ContentStore() = default;
    /// Lists every file below the folder; a missing folder gives an empty store.
    explicit ContentStore(const std::filesystem::path& folder);

    /// Adds or replaces an entry that lives in memory only.
    void Put(const std::string& key, std::string bytes);

    bool Has(std::string_view key) const { return entries.contains(key); }
    std::optional<std::string> Read(std::string_view key) const;
    /// The names, in order and without folder and ending, of the entries "folder/name.ending".
    std::vector<std::string> Names(std::string_view folder, std::string_view ending) const;
    /// A parsed JSON or notation entry. Null if it is missing, or after an error line if it is malformed.
    std::shared_ptr<const Value> Document(std::string_view key);

    /// What `decode(bytes)` made of the entry, made once. It is shared between worlds, so it must never change.
    template <class T, class Decode>
    std::shared_ptr<const T> Decoded(std::string_view key, Decode decode) {
        const auto entry = entries.find(key);
        if (entry == entries.end()) return nullptr;
        std::shared_ptr<const void>& decoded = entry->second.decoded[typeid(T)];
        if (!decoded) {
            if (const auto bytes = Read(key)) decoded = std::shared_ptr<const T>(decode(*bytes));
        }
        return std::static_pointer_cast<const T>(decoded);
    }
    /// The same, but kept only while someone holds it: it is made again after all have let it go.
    template <class T, class Decode>
    std::shared_ptr<const T> DecodedWhileHeld(std::string_view key, Decode decode) {
        const auto entry = entries.find(key);
        if (entry == entries.end()) return nullptr;
        std::weak_ptr<const void>& held = entry->second.held[typeid(T)];
        auto decoded = std::static_pointer_cast<const T>(held.lock());
        if (!decoded) {
            if (const auto bytes = Read(key)) decoded = std::shared_ptr<const T>(decode(*bytes));
            held = decoded;
        }
        return decoded;
    }

private:
    struct Entry {
        std::filesystem::path file;  ///< Empty for an entry in memory.
        std::string bytes;
        std::map<std::type_index, std::shared_ptr<const void>> decoded;
        std::map<std::type_index, std::weak_ptr<const void>> held;
    };

    std::map<std::string, Entry, std::less<>> entries;
};

/// A baked document names its source file under this key, for the sake of messages.
inline constexpr std::string_view kSourceKey = "$source";

}  // namespace Engine
