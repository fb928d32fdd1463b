#pragma once

#include <set>

#include "bake/formulas/scope.h"

namespace Bake {

/// Reads the keys of one pair of braces through a scope, and remembers them, so that a stray key can be reported.
class Settings {
public:
    /// `word` is what stands before the braces.
    Settings(std::string word, const Value& map, const Scope& scope);

    /// The value as written, if the key is there.
    const Value* Take(std::string_view key);

    template <class T>
    T Get(std::string_view key, T fallback) {
        const Value* value = Take(key);
        return value ? Read<T>(scope.Resolve(*value)) : fallback;
    }
    template <class T>
    T Need(std::string_view key) {
        if (!Has(key)) Fail("needs '" + std::string(key) + "'");
        return Get<T>(key, {});
    }
    /// A number or a vector that must be above zero.
    template <class T>
    T Positive(std::string_view key, T fallback) {
        const T value = Get(key, fallback);
        if (glm::sign(value) != T(1)) Fail("needs '" + std::string(key) + "' above 0");
        return value;
    }
    std::string Name(std::string_view key, std::string fallback = "");

    bool Has(std::string_view key) const { return map.Find(key) != nullptr; }
    const std::string& Word() const { return word; }
    const Value& Map() const { return map; }
    const Scope& Variables() const { return scope; }

    /// Throws "This 'word' <complaint>."
    [[noreturn]] void Fail(const std::string& complaint) const;
    /// Throws if a key was never asked for.
    void RejectOthers() const;

private:
    std::string word;
    const Value& map;
    const Scope& scope;
    std::set<std::string, std::less<>> taken;
};

/// The names to bake a document under, each with its overriding variables: its `variants`, or else its own name.
std::vector<Value::Member> VariantsOf(const Value& document, const std::string& ownName);

}  // namespace Bake
