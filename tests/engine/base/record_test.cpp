/*
 * Turns a struct that describes its own fields into JSON and back, and reads the looser notation
 * into the same struct. Find lists its members in Describe, and that list gives the order of the
 * output and the names that are known. Results are mostly compared as JSON text, so Find needs no
 * equality operator of its own.
 */
#include "engine/base/record.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

// Void is 100 rather than 2, so a name read as its position in the list would give the wrong
// value.
enum class Soil { Sand, Clay, Void = 100 };

struct Find {
    std::string name = "bone";
    float weight = 0.1f;
    int count = 3;
    Soil soil = Soil::Clay;
    Vec3 at;
    std::vector<bool> seen;

    static void Describe(Description<Find>& find) {
        find.Field("name", &Find::name);
        find.Field("weight", &Find::weight);
        find.Field("count", &Find::count);
        find.Field("soil", &Find::soil);
        find.Field("at", &Find::at);
        find.Field("seen", &Find::seen);
    }
};

TEST(Record, IsCompactJsonInDeclarationOrderWithShortestFloats) {
    // Fields left out here keep their member defaults, so soil is Clay and appears as the number
    // 1.
    const Find find{.name = "a \"rib\"\n", .at = {1, 0.3f, -2.5f}, .seen = {true, false}};
    const std::string json = ToJson(find);
    EXPECT_EQ(json, R"({"name":"a \"rib\"\n","weight":0.1,"count":3,"soil":1,"at":{"x":1,"y":0.3,"z":-2.5},)"
                    R"("seen":[true,false]})");
    EXPECT_EQ(ToJson(FromJson<Find>(json).value()), json);
}

TEST(Record, KeepsDefaultsForWhatIsMissingUnknownOrOfTheWrongType) {
    // 1e300 is beyond a float, 1e12 beyond a 32-bit int, and 1.5 isn't whole: each leaves its
    // field alone.
    for (const char* json : {"{}", R"({"colour":7})", R"({"name":7,"weight":"x","count":[],"at":"up","seen":3})",
                             R"({"weight":1e300,"count":1e12})", R"({"weight":null,"count":1.5})"}) {
        EXPECT_EQ(ToJson(FromJson<Find>(json).value()), ToJson(Find())) << json;
    }
}

TEST(Record, IsNoneWhenTheTextIsNoJsonObject) {
    // The last text nests 100,000 deep, which would exhaust the stack of a reader that recursed
    // without a limit.
    for (const std::string& text : std::vector<std::string>{"", "[]", "7", R"({"count":4)", "{count:4}", "{} x",
                                                            R"({"a":1 "b":2})", std::string(100'000, '[')}) {
        EXPECT_FALSE(FromJson<Find>(text)) << text.substr(0, 20);
    }
}

TEST(Notation, ReadsBareWordsAndPointsAtTheLineOfAMistake) {
    const auto parsed = ParseNotation("// a find\nname: event:/Rib soil: Void\nat: [1 2 3]\nwieght: 2", "Rib.data");
    Find find;
    Reader reader;
    ReadValue(find, parsed.value, reader);
    EXPECT_EQ(find.name, "event:/Rib");
    EXPECT_EQ(find.soil, Soil::Void);
    EXPECT_EQ(find.at, Vec3(1, 2, 3));
    EXPECT_THAT(reader.problems, testing::ElementsAre("Rib.data:4: Find has no field 'wieght'."));

    // The line named is the one where the brace opens, not the end of the text where its lack is
    // noticed.
    EXPECT_EQ(ParseNotation("a: 1\nb {\n c: 2\n", "Rib.data").error, "Rib.data:2: This lacks its '}'.");
}

}  // namespace
}  // namespace Engine
