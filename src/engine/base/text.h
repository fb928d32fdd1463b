#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// None of these depends on the locale.
namespace Engine {

std::string Lowercase(std::string_view text);
std::string Uppercase(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The finite number that the whole text spells, if it does.
std::optional<double> ParseNumber(std::string_view text);
/// Its characters. A byte that is no part of one gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

inline bool HasText(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace Engine
