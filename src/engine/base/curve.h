#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/codec.h"

namespace Engine {

/// A designer-made function of time: cubic between its keys, level beyond them.
///
/// Content writes `linear`, `easeIn`, `easeOut`, `easeInOut`, a constant, or a list of keys. A key is `[time value]`,
/// which is smooth and never overshoots, or `[time value slopeIn slopeOut]`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() : keys{{0, 0, 1, 1}, {1, 1, 1, 1}} {}
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}
    static Curve Constant(float value) { return Curve({Key{0, value}}); }
    static Curve EaseInOut() { return Curve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const Value& value, Reader& reader);
    static Value Write(const Curve& curve);
};

}  // namespace Engine
