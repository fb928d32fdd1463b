/*
 * Parses both strict JSON and the looser content notation with one recursive-descent parser, where
 * `strict` switches the liberties off. `Document` starts at the top, `Any` picks the kind of value
 * by its first character, and `Members` and `Items` call `Any` again for what they hold. All of
 * them consume the same `rest`, and `Peek` must skip blanks before a token is read. Errors leave
 * as a `Failure`, which the two public functions catch and turn into their own kind of result.
 */
#include <charconv>

#include <fmt/format.h>

#include "engine/base/notation.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

// Bounds the recursion, so that deeply nested input fails with a message instead of exhausting the
// stack.
constexpr int kDeepestNesting = 100;
constexpr char kEnd = '\0';

// The lead byte takes the top bits and each further byte six more: 0x20ac gives e2 82 ac.
void AppendUtf8(std::string& text, unsigned code) {
    const int extraBytes = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned kLeads[] = {0, 0xc0, 0xe0, 0xf0};
    text += static_cast<char>(kLeads[extraBytes] | code >> 6 * extraBytes);
    for (int byte = extraBytes - 1; byte >= 0; --byte) text += static_cast<char>(0x80 | (code >> 6 * byte & 0x3f));
}

class Parser {
public:
    struct Failure {
        std::string message;
    };

    Parser(std::string_view text, const std::string* file, bool strict) : rest(text), place{file, 1}, strict(strict) {}

    Value Document() {
        // Skips a UTF-8 byte order mark.
        if (rest.starts_with("\xef\xbb\xbf")) rest.remove_prefix(3);
        const bool bare = !strict && Peek() != '{' && Peek() != '[';
        Value document = bare ? Members(kEnd, 0) : Any(0);
        // `Peek` first drops trailing blanks. Its result is not enough, since a NUL in the text
        // looks like `kEnd` too; only an empty `rest` proves the end.
        if (Peek(), !rest.empty()) Fail("There is text after the end.");
        return document;
    }

private:
    [[noreturn]] void Fail(std::string_view message) const { throw Failure{place.Tell(message)}; }

    /// Skips blanks and comments.
    char Peek() {
        while (!rest.empty()) {
            if (!strict && rest.starts_with("//")) {
                // Leaves the newline in place, so that the code below counts it.
                rest.remove_prefix(std::min(rest.find('\n'), rest.size()));
                continue;
            }
            const char next = rest.front();
            if (next != ' ' && next != '\n' && next != '\t' && next != '\r') return next;
            place.line += next == '\n';
            rest.remove_prefix(1);
        }
        return kEnd;
    }

    bool Take(char wanted) {
        if (Peek() != wanted) return false;
        // `kEnd` stands for no character, so there is nothing to remove.
        if (wanted != kEnd) rest.remove_prefix(1);
        return true;
    }

    /// Passes the comma before an entry, or the closing bracket.
    bool HasEntry(char closing, bool first, SourcePlace opened) {
        if (Take(closing)) return false;
        if (!first && !Take(',') && strict) Fail("A comma is missing.");
        // Reported where the bracket was opened, which says more than the end of the text.
        if (Peek() == kEnd && closing != kEnd) throw Failure{opened.Tell(fmt::format("This lacks its '{}'.", closing))};
        // The loose notation allows a comma before the closing bracket. In strict mode an entry
        // must follow, so `[1,]` fails when its value is read.
        return strict || !Take(closing);
    }

    Value Any(int depth) {
        if (depth > kDeepestNesting) Fail("This is nested too deeply.");
        const char first = Peek();
        // Taken after `Peek`, so it is the line of the value and not of the blanks before it.
        const SourcePlace start = place;
        Value value = Take('{') ? Members('}', depth) : Take('[') ? Items(depth) : first == '"' ? Quoted() : Scalar();
        value.place = start;
        return value;
    }

    Value Members(char closing, int depth) {
        Value map = Value::Map();
        map.place = place;
        while (HasEntry(closing, map.Members().empty(), map.place)) {
            if (strict && Peek() != '"') Fail("A key must be quoted.");
            std::string key = Peek() == '"' ? Quoted() : std::string(Word(" \t\r\n,{}[]\":"));
            // The loose notation may leave out the colon only before a brace, as in `glow { }`.
            if (!Take(':') && (strict || Peek() != '{')) Fail(fmt::format("'{}' needs a ':' or a '{{' after it.", key));
            map.Add(std::move(key), Any(depth + 1));
        }
        return map;
    }

    Value Items(int depth) {
        Value list = Value::List();
        const SourcePlace opened = place;
        while (HasEntry(']', list.Size() == 0, opened)) list.Append(Any(depth + 1));
        return list;
    }

    // Expects blanks to be skipped already. An empty word fails, so a stray bracket cannot keep a
    // loop going without progress.
    std::string_view Word(std::string_view delimiters) {
        const std::string_view word = rest.substr(0, rest.find_first_of(delimiters));
        if (word.empty()) Fail(rest.empty() ? "The text ends too early." : fmt::format("Unexpected '{}'.", rest[0]));
        rest.remove_prefix(word.size());
        return word;
    }

    Value Scalar() {
        // Unlike in a key, a colon does not end the word, so `a:b` is one value.
        const std::string_view word = Word(" \t\r\n,{}[]\"");
        if (word == "null") return {};
        if (word == "true" || word == "false") return word == "true";
        if (const auto number = ParseNumber(word)) return *number;
        // A word ending in a colon is most likely the next key: `mass: tint: 2` lacks a value for
        // `mass`.
        if (strict || word.ends_with(':')) Fail(fmt::format("Expected a value, not '{}'.", word));
        return word;
    }

    char Next() {
        // Refusing raw newlines also keeps the line count right, as only `Peek` counts them.
        if (rest.empty() || rest.front() == '\n') Fail("A text lacks its closing quote.");
        const char next = rest.front();
        rest.remove_prefix(1);
        return next;
    }

    std::string Quoted() {
        std::string text;
        Next();
        for (char next = Next(); next != '"'; next = Next()) {
            if (next != '\\') {
                text += next;
            } else if (const char escape = Next(); escape == 'u') {
                AppendUtf8(text, CodePoint());
            } else {
                const size_t index = std::string_view("\"\\/bfnrt").find(escape);
                if (index == std::string_view::npos) Fail("Unknown escape in a text.");
                // Both strings must keep the same order, since the index into one picks from the
                // other.
                text += "\"\\/\b\f\n\r\t"[index];
            }
        }
        return text;
    }

    unsigned CodePoint() {
        const unsigned first = FourHexDigits();
        if ((first & 0xfc00) != 0xd800 || !rest.starts_with("\\u")) return first;
        rest.remove_prefix(2);
        // Joins a surrogate pair, ten bits from each half: d83d and de00 give 0x1f600.
        return 0x10000 + ((first & 0x3ff) << 10) + (FourHexDigits() & 0x3ff);
    }

    unsigned FourHexDigits() {
        // Braces guarantee that the calls run from left to right.
        const char digits[] = {Next(), Next(), Next(), Next()};
        unsigned code = 0;
        // `from_chars` accepts fewer digits, hence the check that it used all four.
        if (std::from_chars(digits, digits + 4, code, 16).ptr != digits + 4) Fail("\\u needs four hex digits.");
        return code;
    }

    std::string_view rest;
    SourcePlace place;
    bool strict;
};

}  // namespace

std::optional<Value> ParseJson(std::string_view text) {
    try {
        return Parser(text, nullptr, true).Document();
    } catch (const Parser::Failure&) {
        return std::nullopt;
    }
}

ParsedNotation ParseNotation(std::string_view text, std::string_view fileName) {
    try {
        return {Parser(text, SourcePlace::InternFile(fileName), false).Document(), ""};
    } catch (const Parser::Failure& failure) {
        return {Value(), failure.message};
    }
}

}  // namespace Engine
