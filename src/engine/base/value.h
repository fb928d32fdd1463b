#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Where a value was written.
struct SourcePlace {
    const std::string* file = nullptr;
    int line = 0;

    /// File names live as long as the program.
    static const std::string* InternFile(std::string_view name);
    /// "file:line: message".
    std::string Tell(std::string_view message) const;
};

/// A tree of parsed text: a record, or a content document. A map keeps its order and may repeat a key.
/// Reading what isn't there, or is of another kind, gives null or the fallback.
class Value {
public:
    enum class Kind { Null, Bool, Number, Float, String, List, Map };
    struct Member;

    Value() = default;
    Value(bool flag) : kind(Kind::Bool), number(flag) {}
    Value(int number) : kind(Kind::Number), number(number) {}
    Value(double number) : kind(Kind::Number), number(number) {}
    /// Written with the fewest digits that read back as the same float.
    Value(float number) : kind(Kind::Float), number(number) {}
    Value(std::string text) : kind(Kind::String), text(std::move(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    static Value List(std::vector<Value> items = {});
    static Value Map();

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number || kind == Kind::Float; }
    bool IsString() const { return kind == Kind::String; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    bool AsBool(bool fallback = false) const { return IsBool() ? number != 0 : fallback; }
    double AsNumber(double fallback = 0) const { return IsNumber() ? number : fallback; }
    float AsFloat(float fallback = 0) const { return static_cast<float>(AsNumber(fallback)); }
    int AsInt(int fallback = 0) const;
    const std::string& AsString() const { return text; }

    /// The number of a list's items.
    size_t Size() const { return items.size(); }
    const std::vector<Value>& Items() const { return items; }
    std::vector<Value>& Items() { return items; }
    const Value& operator[](int index) const;
    void Append(Value item);

    const std::vector<Member>& Members() const { return members; }
    std::vector<Member>& Members() { return members; }
    const Value& operator[](std::string_view key) const;
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Adds a member at the end, even if the key is there already.
    Value& Add(std::string key, Value value);
    /// Replaces the member or adds it.
    Value& Set(std::string_view key, Value value);
    void Remove(std::string_view key);

    /// Lays `changes` over this value: maps merge key by key, anything else is replaced.
    void Override(const Value& changes);

    SourcePlace place;

private:
    Kind kind = Kind::Null;
    double number = 0;
    std::string text;
    std::vector<Value> items;
    std::vector<Member> members;
};

struct Value::Member {
    std::string key;
    Value value;
};

}  // namespace Engine
