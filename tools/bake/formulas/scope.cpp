/*
 * Works out small formulas against named variables. Resolve walks a value and hands a text with a
 * formula's signs to a Formula, which eats it from the front by recursive descent: Range calls
 * Sum, Sum calls Product and Product calls Term, so the later ones bind tighter. Spell puts
 * variables into plain text instead. Names are looked up as they are met, so a variable must be
 * set before it is used.
 */
#include "bake/formulas/scope.h"

#include <charconv>

#include <fmt/format.h>

namespace Bake {
namespace {

std::string TakeName(std::string_view& text) {
    size_t length = 0;
    while (length < text.size() && std::isalnum(static_cast<unsigned char>(text[length]))) ++length;
    const std::string name(text.substr(0, length));
    text.remove_prefix(length);
    return name;
}

/// Works out one formula. Its operands are numbers, vectors and colours; a number stands for every component.
class Formula {
public:
    Formula(const Scope& scope, const Value& source) : scope(scope), source(source), rest(source.AsString()) {}

    Value Result() {
        const Operand result = Range();
        // Text left over fails, and so does a division by zero: one part that isn't finite makes
        // the whole sum so.
        if (!rest.empty() || !std::isfinite(dot(result.parts, Vec4(1)))) Fail();
        if (result.count == 1) return result.parts.x;
        Value list = Value::List();
        for (int i = 0; i < result.count; ++i) list.Append(result.parts[i]);
        return list;
    }

private:
    // A number fills all four parts, so arithmetic with a vector needs no special case: 2*$v with
    // $v as 1, 3 gives 2, 6.
    struct Operand {
        Vec4 parts;
        int count = 1;
    };

    [[noreturn]] void Fail() const {
        throw Mistake(source, fmt::format("The formula '{}' can't be worked out.", source.AsString()));
    }

    bool Take(std::string_view sign) {
        if (!rest.starts_with(sign)) return false;
        rest.remove_prefix(sign.size());
        return true;
    }

    Operand Range() {
        const Operand low = Sum();
        if (!Take("~")) return low;
        const Operand high = Sum();
        // One draw serves every component, so a vector lands on the line between its ends. 1~3 at
        // a fraction of 0.25 gives 1.5.
        return {Lerp(low.parts, high.parts, scope.Random().Fraction()), std::max(low.count, high.count)};
    }

    Operand Sum() {
        Operand left = Product();
        // Looping rather than recursing groups from the left: 8-3-2 is 3, not 7.
        for (bool adds; (adds = Take("+")) || Take("-");) {
            const Operand right = Product();
            left = {adds ? left.parts + right.parts : left.parts - right.parts, std::max(left.count, right.count)};
        }
        return left;
    }

    Operand Product() {
        Operand left = Term();
        for (bool times; (times = Take("*")) || Take("/");) {
            const Operand right = Term();
            left = {times ? left.parts * right.parts : left.parts / right.parts, std::max(left.count, right.count)};
            // Dividing two vectors leaves 0 / 0 in the unused parts, which would fail the check in
            // Result.
            for (int i = left.count; left.count > 1 && i < 4; ++i) left.parts[i] = 0;
        }
        return left;
    }

    Operand Bracketed() {
        const Operand inner = Range();
        if (!Take(")")) Fail();
        return inner;
    }

    Operand Term() {
        if (Take("-")) {
            const Operand term = Term();
            return {-term.parts, term.count};
        }
        if (Take("(")) return Bracketed();
        // The opening bracket is taken here, so Bracketed has just the closing one to find. Angles
        // are in degrees, and a vector counts by its first part.
        if (Take("sin(")) return {Vec4(std::sin(Radians(Bracketed().parts.x)))};
        if (Take("cos(")) return {Vec4(std::cos(Radians(Bracketed().parts.x)))};
        if (Take("$")) return From(scope.Variable(TakeName(rest), source));
        if (Take("#")) return From("#" + TakeName(rest));
        float number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc()) Fail();
        rest.remove_prefix(end - rest.data());
        return {Vec4(number)};
    }

    Operand From(Value value) const {
        value.place = source.place;
        if (value.IsNumber()) return {Vec4(value.AsFloat())};
        if (value.IsString()) return {Vec4(Vec3(Read<Color>(value).Channels()), 0), 3};
        if (value.Size() < 2 || value.Size() > 4) Fail();
        Operand vector{{}, static_cast<int>(value.Size())};
        for (int i = 0; i < vector.count; ++i) vector.parts[i] = Read<float>(value[i]);
        return vector;
    }

    const Scope& scope;
    const Value& source;
    std::string_view rest;
};

}  // namespace

void Scope::Let(const Value& map, const Value& overrides) {
    if (!map.IsMap()) throw Mistake(map, "Expected names and values in braces.");
    for (const auto& [name, value] : map.Members()) {
        // Each value is resolved and set in turn, so it may use the names set before it. An
        // overridden one is skipped whole, without a random draw.
        if (!overrides.Find(name)) Set(name, Resolve(value));
    }
}

void Scope::SetRepeat(int index, int count) {
    Set("i", index);
    // Runs from 0 to 1: index 2 of 5 gives 0.5. A single copy gives 0 rather than dividing by
    // zero.
    Set("t", static_cast<float>(index) / static_cast<float>(std::max(count - 1, 1)));
}

Value Scope::Resolve(const Value& value) const {
    Value result = value;
    for (Value& item : result.Items()) item = Resolve(item);
    for (Value::Member& member : result.Members()) member.value = Resolve(member.value);
    // Neither '-' nor '#' marks a formula by itself, so a hyphenated name or a colour stays text.
    if (value.AsString().find_first_of("$~*/+(") == std::string::npos) return result;

    std::string_view afterSign = std::string_view(value.AsString()).substr(1);
    const std::string name = TakeName(afterSign);
    // A lone variable is passed on whole, whatever its kind, where Formula takes just numbers,
    // vectors and colours.
    const bool isOneVariable = value.AsString().starts_with('$') && afterSign.empty();
    result = isOneVariable ? Variable(name, value) : Formula(*this, value).Result();
    result.place = value.place;
    return result;
}

std::string Scope::Spell(const Value& value) const {
    const auto text = Read<std::string>(value);
    std::string spelled;
    for (std::string_view rest = text; !rest.empty();) {
        const char next = rest.front();
        rest.remove_prefix(1);
        if (next == '$') {
            // The name runs to the first character that is no letter or digit: with i at 2,
            // 'leg$i-a' becomes 'leg2-a'.
            const Value& variable = Variable(TakeName(rest), value);
            spelled += variable.IsNumber() ? fmt::to_string(variable.AsInt()) : variable.AsString();
        } else {
            spelled += next;
        }
    }
    return spelled;
}

const Value& Scope::Variable(const std::string& name, const Value& askedAt) const {
    const auto found = variables.find(name);
    if (found == variables.end()) throw Mistake(askedAt, fmt::format("There is no variable '{}'.", name));
    return found->second;
}

}  // namespace Bake
