/*
 * Keeps a shader's values in a plain list with one entry a name, searched from the front. The
 * setters go through `Slot`, which finds or adds the entry, and the getters through `Find`, which
 * adds nothing. Reading from content lays the new values over those already there.
 */
#include "engine/render/properties.h"

#include "engine/scene/resources.h"

namespace Engine {

void Properties::Remove(std::string_view name) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.name == name; });
}

Color Properties::GetColor(std::string_view name, Color fallback) const {
    return Color::From(GetVector(name, fallback.Channels()));
}

Vec4 Properties::GetVector(std::string_view name, Vec4 fallback) const {
    const Entry* entry = Find(name);
    // An entry that only had a texture set still counts as found and gives zeros, not the
    // fallback.
    return entry ? entry->numbers : fallback;
}

Asset<Texture> Properties::GetTexture(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->texture : nullptr;
}

const Properties::Entry* Properties::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    // Points into the list, so it holds only until an entry is added or removed.
    return found == entries.end() ? nullptr : &*found;
}

Properties::Entry& Properties::Slot(std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? entries.emplace_back(Entry{std::string(name)}) : *found;
}

Vec4 ReadPropertyNumbers(const Value& value, Reader& reader) {
    if (value.IsNumber()) return {value.AsFloat(), 0, 0, 0};
    // A fourth number that is left out becomes 1, as for an opaque colour: [1 0 0] gives 1, 0, 0,
    // 1.
    if (value.IsList()) return {value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat(), value[3].AsFloat(1)};
    Color color;
    ReadValue(color, value, reader);
    return color.Channels();
}

void Codec<Properties>::Read(Properties& properties, const Value& value, Reader& reader) {
    if (!value.IsMap()) return reader.Expected(value, "names and values in braces");
    for (const auto& [name, entry] : value.Members()) {
        if (entry.IsNull()) {
            // Null takes away a value that was set earlier, so that the getters give their
            // fallback again.
            properties.Remove(name);
        } else if (entry.IsString() && !entry.AsString().starts_with('#')) {
            Asset<Texture> texture;
            ReadValue(texture, entry, reader);
            properties.SetTexture(name, texture);
        } else {
            properties.SetVector(name, ReadPropertyNumbers(entry, reader));
        }
    }
}

}  // namespace Engine
