/*
 * Turns parsed values into plain fields and back. Read picks a Decode overload by the field's
 * type; where the value's shape doesn't fit, the overload reports it and leaves the target alone.
 * Vectors, rotations and colours are built on the number overload, one component at a time. Write
 * goes through Encode, which gives the composite types as maps with single-letter keys.
 */
#include "engine/base/codec.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/notation.h"

namespace Engine {
namespace {

template <class T>
bool Holds(const Value& value) {
    if (!value.IsNumber()) return false;
    // A fraction is lost in AsInt, so 2.5 compares as 2 against 2.5 and is refused.
    if constexpr (std::same_as<T, int>) return value.AsInt() == value.AsNumber();
    // Refuses what the type can't hold, such as 1e39 for a float. NaN fails the comparison too.
    return std::abs(value.AsNumber()) <= std::numeric_limits<T>::max();
}

template <class T>
requires std::is_arithmetic_v<T>
void Decode(T& target, const Value& value, Reader& reader) {
    if (!Holds<T>(value)) return reader.Expected(value, std::same_as<T, int> ? "a whole number" : "a number");
    target = static_cast<T>(value.AsNumber());
}

void Decode(bool& target, const Value& value, Reader& reader) {
    if (!value.IsBool()) return reader.Expected(value, "true or false");
    target = value.AsBool();
}

void Decode(std::string& target, const Value& value, Reader& reader) {
    if (!value.IsString()) return reader.Expected(value, "a text");
    target = value.AsString();
}

void Decode(Value& target, const Value& value, Reader&) {
    target = value;
}

// A list must have exactly N entries or nothing is read. A map may leave axes out, and those keep
// their value. A component of the wrong type is reported by itself, and the others still take
// effect.
template <glm::length_t N, class T>
void Decode(glm::vec<N, T>& target, const Value& value, Reader& reader, std::string_view axes = "xyzw") {
    if (!value.IsNumber() && !value.IsMap() && value.Size() != N) {
        return reader.Expected(value, fmt::format("a list of {} numbers", N));
    }
    for (glm::length_t axis = 0; axis < N; ++axis) {
        const Value* part = value.IsMap() ? value.Find(axes.substr(axis, 1)) : value.IsList() ? &value[axis] : &value;
        if (part) Decode(target[axis], *part, reader);
    }
}

void Decode(Quat& target, const Value& value, Reader& reader) {
    if (value.IsMap()) {
        // Starts from the present rotation, so that a map naming only some parts leaves the rest.
        // The order changes on the way back because the Quat constructor takes w first.
        Vec4 parts(target.x, target.y, target.z, target.w);
        Decode(parts, value, reader);
        target = Quat(parts.w, parts.x, parts.y, parts.z);
    } else if (value.Size() == 3) {
        Vec3 degrees;
        Decode(degrees, value, reader);
        target = FromEuler(degrees);
    } else {
        reader.Expected(value, "three angles");
    }
}

std::optional<Color> HexColor(const std::string& text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12345g" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha appended: "#ffcc88" becomes 0xffcc88ff, whose bytes divided
    // by 255 give 1, 0.8, about 0.53 and 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Color::From(Vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f);
}

void Decode(Color& target, const Value& value, Reader& reader) {
    if (const auto hex = HexColor(value.AsString())) {
        target = *hex;
    } else if (value.Size() == 3) {
        Vec3 channels;
        Decode(channels, value, reader);
        target = Color::From({channels, 1});
    } else if (value.Size() == 4 || value.IsMap()) {
        // Begins with the present channels, so a map with only "a" changes the opacity and keeps
        // the colour.
        Vec4 channels = target.Channels();
        Decode(channels, value, reader, "rgba");
        target = Color::From(channels);
    } else {
        reader.Expected(value, "a colour such as #ffcc88");
    }
}

Value Encode(const Value& plain) {
    return plain;
}

// The keys are the letters that Decode looks up, so a written map reads back into the same axes.
template <glm::length_t N, class T>
Value Encode(glm::vec<N, T> vector, std::string_view axes = "xyzw") {
    Value map;
    for (glm::length_t axis = 0; axis < N; ++axis) map.Add(std::string(1, axes[axis]), vector[axis]);
    return map;
}

Value Encode(Quat rotation) {
    return Encode(Vec4(rotation.x, rotation.y, rotation.z, rotation.w));
}

Value Encode(Color color) {
    return Encode(color.Channels(), "rgba");
}

}  // namespace

void Reader::Expected(const Value& found, std::string_view wanted) {
    // The quoted value is cut to 60 characters, which keeps a large list or map from swamping the
    // message.
    Report(found, fmt::format("Expected {}, not {:.60}.", wanted, WriteJson(found)));
}

template <class T>
requires OneOf<T, bool, int, float, double, std::string, Int2, Vec2, Vec3, Vec4, Quat, Color, Value>
void Codec<T>::Read(T& target, const Value& value, Reader& reader) {
    Decode(target, value, reader);
}

template <class T>
requires OneOf<T, bool, int, float, double, std::string, Int2, Vec2, Vec3, Vec4, Quat, Color, Value> Value
Codec<T>::Write(const T& source) {
    return Encode(source);
}

// The bodies of Read and Write are in this file alone, so a type added to the list in the header
// needs a line here as well, or its users fail to link.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Int2>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Quat>;
template struct Codec<Color>;
template struct Codec<Value>;

}  // namespace Engine
