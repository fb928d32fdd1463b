#pragma once

#include "engine/base/description.h"
#include "engine/base/notation.h"

namespace Engine {

/// Compact JSON with the keys in the order of the description.
template <Described T>
std::string ToJson(const T& record) {
    return WriteJson(ToValue(record));
}

/// None unless the text is a JSON object. A key that is missing or has the wrong type keeps the value in `record`,
/// and an unknown key is ignored.
template <Described T>
std::optional<T> FromJson(std::string_view text, T record = {}) {
    const std::optional<Value> parsed = ParseJson(text);
    if (!parsed || !parsed->IsMap()) return std::nullopt;
    Reader forgiving;
    ReadValue(record, *parsed, forgiving);
    return record;
}

}  // namespace Engine
