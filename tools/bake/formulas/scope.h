#pragma once

#include <map>
#include <string>

#include "bake/recipe.h"
#include "engine/base/random_source.h"

namespace Bake {

/// The variables in force at one place of a source, and the arithmetic on them: `$size*2`, `$bone*0.8`, `0.2~0.4`.
class Scope {
public:
    /// Ranges draw from `random`, which must outlive the scope and its copies.
    explicit Scope(RandomSource& random) : random(&random) {}

    void Set(const std::string& name, Value value) { variables[name] = std::move(value); }
    /// Sets each variable of the map in turn, except those that `overrides` names.
    void Let(const Value& map, const Value& overrides = {});

    /// Sets `$i` and `$t` for one of `count` repeats.
    void SetRepeat(int index, int count);

    /// The value with all its variables and formulas worked out.
    Value Resolve(const Value& value) const;
    /// A name in which each variable stands for its text: `Rib$i`.
    std::string Spell(const Value& value) const;

    const Value& Variable(const std::string& name, const Value& askedAt) const;
    RandomSource& Random() const { return *random; }

private:
    std::map<std::string, Value> variables;
    RandomSource* random;
};

}  // namespace Bake
