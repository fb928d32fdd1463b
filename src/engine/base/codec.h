#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/base/type_name.h"
#include "engine/base/value.h"

namespace Engine {

/// Collects what is wrong with the values being read. A value that is wrong leaves its field as it was. Content shows
/// the problems to its author; saved records ignore them.
class Reader {
public:
    virtual ~Reader() = default;

    void Report(const Value& where, std::string_view sentence) { problems.push_back(where.place.Tell(sentence)); }
    void Expected(const Value& found, std::string_view wanted);

    std::vector<std::string> problems;
};

/// Tells, while a tree of objects is copied, which copy stands for which source.
class CopyMap {
public:
    /// Null for something outside the copied tree.
    virtual Referent* CopyOf(Identity source) const = 0;

protected:
    ~CopyMap() = default;
};

/// Teaches descriptions one type of field. A specialisation has
///
///     static void Read(T&, const Value&, Reader&);
///     static Value Write(const T&);             // if records can hold the type
///     static void Remap(T&, const CopyMap&);    // if the type can hold references
template <class T>
struct Codec;

template <class T>
void ReadValue(T& target, const Value& value, Reader& reader) {
    Codec<T>::Read(target, value, reader);
}

template <class T>
Value ToValue(const T& source) {
    if constexpr (requires { Codec<T>::Write(source); }) {
        return Codec<T>::Write(source);
    } else {
        return {};
    }
}

template <class T>
void RemapReferences(T& target, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::Remap(target, copies); }) Codec<T>::Remap(target, copies);
}

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

/// A vector is `[x y z]`, one number for all axes, or a map. A rotation is `[x y z]` in degrees or a map of the
/// quaternion. A colour is `#rrggbb`, `#rrggbbaa`, `[r g b]`, `[r g b a]` or a map. Records get the maps.
template <class T>
requires OneOf<T, bool, int, float, double, std::string, Int2, Vec2, Vec3, Vec4, Quat, Color, Value>
struct Codec<T> {
    static void Read(T& target, const Value& value, Reader& reader);
    static Value Write(const T& source);
};

/// Content gives the enumerator's name; records hold its number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& target, const Value& value, Reader& reader) {
        if (value.IsNumber()) {
            target = static_cast<T>(value.AsInt());
        } else if (const auto named = EnumNamed<T>(value.AsString())) {
            target = *named;
        } else {
            reader.Expected(value, "a value of " + NameOf(typeid(T)));
        }
    }
    static Value Write(T source) { return static_cast<int>(source); }
};

namespace Detail {

template <class List>
struct ListCodec {
    using Entry = typename List::value_type;

    static Value Write(const List& source) {
        Value list = Value::List();
        for (const Entry& entry : source) list.Append(ToValue(entry));
        return list;
    }
    static void Remap(List& target, const CopyMap& copies) {
        if constexpr (std::is_class_v<Entry>) {
            for (Entry& entry : target) RemapReferences(entry, copies);
        }
    }
};

}  // namespace Detail

template <class T>
struct Codec<std::vector<T>> : Detail::ListCodec<std::vector<T>> {
    static void Read(std::vector<T>& target, const Value& value, Reader& reader) {
        if (!value.IsList()) return reader.Expected(value, "a list");
        target.clear();
        for (const Value& item : value.Items()) {
            T entry{};
            ReadValue(entry, item, reader);
            target.push_back(std::move(entry));
        }
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> : Detail::ListCodec<std::array<T, N>> {
    static void Read(std::array<T, N>& target, const Value& value, Reader& reader) {
        if (value.Size() != N) reader.Expected(value, "a list of " + std::to_string(N));
        for (size_t i = 0; i < std::min(N, value.Size()); ++i) ReadValue(target[i], value.Items()[i], reader);
    }
};

template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
    using Map = std::map<std::string, T, Compare>;

    static void Read(Map& target, const Value& value, Reader& reader) {
        if (!value.IsMap()) return reader.Expected(value, "names and values in braces");
        for (const auto& [key, entry] : value.Members()) ReadValue(target[key], entry, reader);
    }
    static Value Write(const Map& source) {
        Value map = Value::Map();
        for (const auto& [key, entry] : source) map.Add(key, ToValue(entry));
        return map;
    }
    static void Remap(Map& target, const CopyMap& copies) {
        for (auto& [key, entry] : target) RemapReferences(entry, copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& target, const Value& value, Reader& reader) {
        if (value.IsNull()) return target.reset();
        ReadValue(target ? *target : target.emplace(), value, reader);
    }
    static Value Write(const std::optional<T>& source) { return source ? ToValue(*source) : Value(); }
    static void Remap(std::optional<T>& target, const CopyMap& copies) {
        if (target) RemapReferences(*target, copies);
    }
};

}  // namespace Engine
