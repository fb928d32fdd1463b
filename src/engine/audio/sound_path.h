#pragma once

#include <string>

#include "engine/base/codec.h"

namespace Engine {

/// The path of a sound event, such as "event:/SFX/Fossil_Snap". An empty one is silence. As a field it makes an
/// unknown event a mistake in content.
struct SoundPath {
    SoundPath() = default;
    SoundPath(const char* text) : text(text) {}
    SoundPath(std::string text) : text(std::move(text)) {}

    bool IsEmpty() const { return text.empty(); }
    bool operator==(const SoundPath&) const = default;

    std::string text;
};

template <>
struct Codec<SoundPath> {
    static void Read(SoundPath& path, const Value& value, Reader& reader);
    static Value Write(const SoundPath& path) { return path.text; }
};

}  // namespace Engine
