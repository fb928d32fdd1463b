#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace Engine {

/// Strict JSON, as saved records use it. None if the text is anything else.
std::optional<Value> ParseJson(std::string_view text);

struct ParsedNotation {
    Value value;
    std::string error;  ///< With file and line; empty if all went well.
};

/// The notation of content, which is JSON without the noise: `//` comments, no commas, no quotes around single words,
/// no colon before a brace and no braces around the whole file.
///
///     mass: 2  tint: #ffcc88  size: [1 0.5 1]
///     glow { text: "Two words" }
ParsedNotation ParseNotation(std::string_view text, std::string_view fileName);

enum class JsonLayout {
    Compact,
    SourceLines,  ///< Every value stays on the line where it was read, so later messages can still point at it.
};

/// A number that is not finite is written as null.
std::string WriteJson(const Value& value, JsonLayout layout = JsonLayout::Compact);

}  // namespace Engine
