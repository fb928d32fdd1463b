/*
 * Looks up keys in one map and notes each key asked for through Take, found or not, so that
 * RejectOthers can report the rest. RejectOthers therefore has to come after the last lookup, and
 * a key probed with Has alone still counts as stray. The map and the scope are held by reference
 * and must outlive the object.
 */
#include "bake/formulas/settings.h"

#include <fmt/format.h>

namespace Bake {

Settings::Settings(std::string word, const Value& map, const Scope& scope)
    : word(std::move(word)), map(map), scope(scope) {
    if (!map.IsMap()) Fail("needs braces after it");
}

const Value* Settings::Take(std::string_view key) {
    taken.emplace(key);
    return map.Find(key);
}

std::string Settings::Name(std::string_view key, std::string fallback) {
    const Value* value = Take(key);
    return value ? scope.Spell(*value) : std::move(fallback);
}

void Settings::Fail(const std::string& complaint) const {
    throw Mistake(map, fmt::format("This '{}' {}.", word, complaint));
}

void Settings::RejectOthers() const {
    for (const auto& [key, value] : map.Members()) {
        if (!taken.contains(key)) throw Mistake(value, fmt::format("'{}' means nothing in a '{}'.", key, word));
    }
}

std::vector<Value::Member> VariantsOf(const Value& document, const std::string& ownName) {
    const Value* variants = document.Find("variants");
    if (!variants) return {{ownName, Value::Map()}};
    // Empty variants would leave no name to bake under, so they don't fall back to ownName.
    if (variants->Members().empty()) throw Mistake(*variants, "Expected names, each with variables in braces.");
    return variants->Members();
}

}  // namespace Bake
