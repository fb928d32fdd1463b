/*
 * Turns a value tree into JSON text by walking it recursively and appending to one string. `Any`
 * dispatches on the kind, and lists and maps call it again for what they hold. In the source-lines
 * layout, line breaks are added until the output reaches the line recorded in a value's place.
 */
#include <cmath>

#include <fmt/format.h>

#include "engine/base/notation.h"

namespace Engine {
namespace {

class Writer {
public:
    explicit Writer(JsonLayout layout) : layout(layout) {}

    void Any(const Value& value) {
        MoveToLineOf(value);
        switch (value.GetKind()) {
            case Value::Kind::Null: text += "null"; break;
            case Value::Kind::Bool: text += value.AsBool() ? "true" : "false"; break;
            case Value::Kind::Number: Number(value.AsNumber()); break;
            // Formatted as a float, 0.1 prints as 0.1; widened to double it would print as
            // 0.10000000149011612.
            case Value::Kind::Float: Number(value.AsFloat()); break;
            case Value::Kind::String: Quoted(value.AsString()); break;
            case Value::Kind::List: Items(value); break;
            case Value::Kind::Map: Members(value); break;
        }
    }

    std::string text;

private:
    void MoveToLineOf(const Value& value) {
        for (; layout == JsonLayout::SourceLines && line < value.place.line; ++line) text += '\n';
    }

    template <class T>
    void Number(T number) {
        text += std::isfinite(number) ? fmt::format("{}", number) : "null";
    }

    void Quoted(std::string_view plain) {
        text += '"';
        for (const char letter : plain) {
            if (letter == '"' || letter == '\\') {
                text += {'\\', letter};
            } else if (static_cast<unsigned char>(letter) < ' ') {
                text += letter == '\n' ? "\\n" : fmt::format("\\u{:04x}", int{letter});
            } else {
                text += letter;
            }
        }
        text += '"';
    }

    void Items(const Value& list) {
        text += '[';
        for (const Value& item : list.Items()) {
            if (&item != list.Items().data()) text += ',';
            Any(item);
        }
        text += ']';
    }

    void Members(const Value& map) {
        text += '{';
        for (const Value::Member& member : map.Members()) {
            if (&member != map.Members().data()) text += ',';
            // Moves before the key, so that key and value share a line; the move inside `Any` then
            // has nothing to add.
            MoveToLineOf(member.value);
            Quoted(member.key);
            text += ':';
            Any(member.value);
        }
        text += '}';
    }

    JsonLayout layout;
    int line = 1;
};

}  // namespace

std::string WriteJson(const Value& value, JsonLayout layout) {
    Writer writer(layout);
    writer.Any(value);
    return std::move(writer.text);
}

}  // namespace Engine
