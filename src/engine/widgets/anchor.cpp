/*
 * Reads an anchor from content, either as a vector or by a name's place in a table of three by
 * three.
 */
#include "engine/widgets/anchor.h"

#include "engine/base/lists.h"

namespace Engine {
namespace {

constexpr std::string_view kNames[] = {"BottomLeft", "Bottom",  "BottomRight", "Left",    "Center",
                                       "Right",      "TopLeft", "Top",         "TopRight"};
constexpr int kNamesInRow = 3;

}  // namespace

void Codec<Anchor>::Read(Anchor& target, const Value& value, Reader& reader) {
    if (!value.IsString()) return ReadValue<Vec2>(target, value, reader);
    const int index = IndexOf(kNames, value.AsString());
    if (index < 0) return reader.Expected(value, "a place such as Center, Left or TopRight");
    // Rows run upwards in the table, and the integer division comes first: Right has index 5, so
    // column 2 and row 1 give (1, 0.5).
    target = {static_cast<float>(index % kNamesInRow) / 2, static_cast<float>(index / kNamesInRow) / 2};
}

}  // namespace Engine
