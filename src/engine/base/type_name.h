#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace Engine {

/// The name of a class without its namespaces.
std::string NameOf(const std::type_info& type);

namespace Detail {

/// Enumerators are looked for among these values.
inline constexpr int kFirstEnumerator = -2;
inline constexpr int kEnumeratorCount = 104;

/// The compiler spells a named value as "Scope::Name" and any other as "(Scope)7".
template <auto Enumerator>
constexpr std::string_view SpellEnumerator() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(text.find("= ") + 2);
    text = text.substr(0, text.find_first_of(";]"));
    text = text.substr(text.find_last_of(":)") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E>
inline constexpr auto kEnumeratorNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{SpellEnumerator<static_cast<E>(Index + kFirstEnumerator)>()...};
}
(std::make_integer_sequence<int, kEnumeratorCount>());

}  // namespace Detail

/// The name of a scoped enumeration's value as the code spells it; empty for a value without one.
template <class E>
std::string_view EnumName(E value) {
    const size_t index = static_cast<size_t>(value) - Detail::kFirstEnumerator;
    return index < Detail::kEnumeratorCount ? Detail::kEnumeratorNames<E>[index] : std::string_view();
}

template <class E>
std::optional<E> EnumNamed(std::string_view name) {
    for (int index = 0; index < Detail::kEnumeratorCount && !name.empty(); ++index) {
        if (Detail::kEnumeratorNames<E>[index] == name) return static_cast<E>(index + Detail::kFirstEnumerator);
    }
    return std::nullopt;
}

}  // namespace Engine
