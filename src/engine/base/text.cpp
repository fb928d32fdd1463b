/*
 * Converts and splits text byte by byte, with ASCII rules only for letters.
 */
#include "engine/base/text.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& letter : shifted) {
        // Bytes outside the 26 letters stay, so UTF-8 sequences survive.
        if (letter >= fromA && letter < fromA + 26) letter = static_cast<char>(letter - fromA + toA);
    }
    return shifted;
}

}  // namespace

std::string Lowercase(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string Uppercase(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

// The parts point into `text` and must not outlive it. Empty parts are kept: `a,,b` gives three,
// and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // `from_chars` stops quietly at the first foreign character, as in `2px`, and accepts `inf`,
    // so both need a check.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::u32string DecodeUtf8(std::string_view text) {
    const auto byteAt = [&](size_t at) { return static_cast<unsigned char>(at < text.size() ? text[at] : 0); };
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        // The leading ones tell the length: 0 for ASCII, 1 for a stray continuation byte, 2 to 4
        // for a lead.
        const int length = std::countl_one(byteAt(at));
        char32_t code = byteAt(at++) & (0xff >> length);
        int taken = 1;
        // Stops before a byte that does not continue the sequence, which is then decoded afresh.
        for (; taken < length && std::countl_one(byteAt(at)) == 1; ++taken) code = code << 6 | (byteAt(at++) & 0x3f);
        characters += length == 0 || (taken == length && length >= 2 && length <= 4) ? code : U'\ufffd';
    }
    return characters;
}

}  // namespace Engine
