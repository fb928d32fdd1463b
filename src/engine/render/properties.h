#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/codec.h"
#include "engine/render/texture.h"

namespace Engine {

/// Values for a shader's named properties. A name that the shader lacks is ignored.
///
///     { _Gloss: 0.4  _Color: #ffcc88  _Pan: [1 0]  _MainTex: Gravel }
class Properties {
public:
    struct Entry {
        std::string name;
        Vec4 numbers;
        Asset<Texture> texture;

        bool operator==(const Entry&) const = default;
    };

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, value.Channels()); }
    void SetVector(std::string_view name, Vec4 value) { Slot(name).numbers = value; }
    void SetTexture(std::string_view name, Asset<Texture> value) { Slot(name).texture = std::move(value); }
    void Remove(std::string_view name);

    /// For what has not been set these give the fallback, not the shader's default.
    float GetFloat(std::string_view name, float fallback = 0) const { return GetVector(name, Vec4(fallback)).x; }
    Color GetColor(std::string_view name, Color fallback = kWhite) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    Asset<Texture> GetTexture(std::string_view name) const;

    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    Entry& Slot(std::string_view name);

    std::vector<Entry> entries;
};

/// The four numbers of a property that content gives as a number, a list or a colour.
Vec4 ReadPropertyNumbers(const Value& value, Reader& reader);

template <>
struct Codec<Properties> {
    static void Read(Properties& properties, const Value& value, Reader& reader);
};

}  // namespace Engine
