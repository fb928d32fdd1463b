#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/base/codec.h"

namespace Engine {

/// A named group of objects, by which collisions, queries and cameras choose. The data asset "Layers" lists the names
/// that content may use.
class Layer {
public:
    static constexpr int kMost = 32;

    /// The layer "Default".
    Layer() = default;
    Layer(std::string_view name);
    Layer(const char* name) : Layer(std::string_view(name)) {}

    int Index() const { return index; }
    std::string_view Name() const;
    bool operator==(const Layer&) const = default;

private:
    int index = 0;
};

/// A set of layers. Content writes one name, a list of names, `all`, or `{ except: names }`.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(Layer layer) : bits(1u << layer.Index()) {}
    LayerMask(std::initializer_list<Layer> layers);
    static LayerMask All() { return ~LayerMask(); }

    bool Has(Layer layer) const { return bits >> layer.Index() & 1; }
    uint32_t Bits() const { return bits; }

    bool operator==(const LayerMask&) const = default;
    LayerMask operator~() const { return FromBits(~bits); }
    LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    LayerMask operator&(LayerMask other) const { return FromBits(bits & other.bits); }

private:
    static LayerMask FromBits(uint32_t bits);

    uint32_t bits = 0;
};

template <>
struct Codec<Layer> {
    static void Read(Layer& layer, const Value& value, Reader& reader);
};

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& mask, const Value& value, Reader& reader);
};

}  // namespace Engine
