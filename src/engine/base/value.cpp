/*
 * Builds, reads and merges trees of parsed values. Lookup by key scans the members in order, so
 * the first of a repeated key is the one that is read, set or merged into, while removal takes
 * them all. Reading by index or key hands back a reference in every case: to the child, or to one
 * shared null.
 */
#include "engine/base/value.h"

#include <mutex>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/base/maths.h"

namespace Engine {
namespace {

// One null serves every failed lookup. It has no children itself, so a chain such as
// `value["a"]["b"]` ends in null without a check at each step.
const Value& Nothing() {
    static const Value nothing;
    return nothing;
}

}  // namespace

// A set never moves its elements, so the pointer stays valid as more names arrive, and equal names
// share one pointer. The lock covers both the search and the insertion.
const std::string* SourcePlace::InternFile(std::string_view name) {
    static std::mutex mutex;
    static std::set<std::string> names;
    const std::scoped_lock lock(mutex);
    return &*names.emplace(name).first;
}

std::string SourcePlace::Tell(std::string_view message) const {
    return file ? fmt::format("{}:{}: {}", *file, line, message) : std::string(message);
}

Value Value::List(std::vector<Value> items) {
    Value list;
    list.kind = Kind::List;
    list.items = std::move(items);
    return list;
}

Value Value::Map() {
    Value map;
    map.kind = Kind::Map;
    return map;
}

// A bool gives the fallback too, although it is stored in `number`.
int Value::AsInt(int fallback) const {
    return IsNumber() ? TruncateToInt(number) : fallback;
}

const Value& Value::operator[](int index) const {
    return index >= 0 && index < std::ssize(items) ? items[index] : Nothing();
}

void Value::Append(Value item) {
    kind = Kind::List;
    items.push_back(std::move(item));
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = Find(key);
    return found ? *found : Nothing();
}

const Value* Value::Find(std::string_view key) const {
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? nullptr : &found->value;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

// The reference lasts only until `members` next grows or shrinks, as the vector may then move its
// elements.
Value& Value::Add(std::string key, Value value) {
    kind = Kind::Map;
    members.push_back({std::move(key), std::move(value)});
    return members.back().value;
}

Value& Value::Set(std::string_view key, Value value) {
    Value* found = Find(key);
    return found ? *found = std::move(value) : Add(std::string(key), std::move(value));
}

void Value::Remove(std::string_view key) {
    std::erase_if(members, [&](const Member& member) { return member.key == key; });
}

// Laying {b: {d: 3}, e: 4} over {a: 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}, e: 4}. A null
// among the changes is no map, so it replaces what was there.
void Value::Override(const Value& changes) {
    if (!IsMap() || !changes.IsMap()) {
        *this = changes;
        return;
    }
    place = changes.place;
    // A key that the changes repeat adds a member; it doesn't override their own first one.
    const auto inherited = std::ssize(members);
    for (const auto& [key, change] : changes.members) {
        // The search range is rebuilt for each key because `Add` may reallocate `members`; the
        // count stays valid where an iterator would not.
        const auto found = std::ranges::find(members.begin(), members.begin() + inherited, key, &Member::key);
        if (found != members.begin() + inherited) {
            found->value.Override(change);
        } else {
            Add(key, change);
        }
    }
}

}  // namespace Engine
