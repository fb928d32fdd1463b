/*
 * Checks the folder for saved data, and web requests against a local server that gives prepared
 * answers. Failed writes and deletes return false and also log an error, which the tests collect
 * with TakeErrors.
 */
#include "engine/platform/web_request.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

using DataFolderTest = WorldTest;

TEST_F(DataFolderTest, FilesOutliveTheWorldAndThoseMovedAsideAreKept) {
    for (const char* bytes : {"first", "second"}) {
        EXPECT_TRUE(DataFolder().Write("Levels/Lab.json", bytes));
        // The file must still be there for the new world to move aside. The second move must not
        // replace what the first one kept.
        NewWorld();
        EXPECT_TRUE(DataFolder().MoveAside("Levels/Lab.json"));
    }
    EXPECT_FALSE(DataFolder().Exists("Levels/Lab.json"));
    EXPECT_EQ(DataFolder().Read("Levels/Lab.json.unreadable-1"), "first");
    EXPECT_FALSE(DataFolder().Write("Levels", "over a folder"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(DataFolderTest, NothingOutsideIsWrittenOrErased) {
    const fs::path outer = DataFolder().Root();
    DataFolder().Write("other/keep", "kept");
    DataFolder().Write("game/save", "saved");
    fs::create_directory_symlink(outer / "other", outer / "game/link");
    DataFolder().SetRoot(outer / "game");
    // Ways out of the folder: up through its parent, through a link inside it, and by a full path.
    // The empty name is refused too.
    for (const std::string& name : std::vector<std::string>{"../other/keep", "link/keep", outer / "other/keep", ""}) {
        EXPECT_FALSE(DataFolder().Write(name, "lost") || DataFolder().Delete(name)) << name;
        // One error from the write and one from the delete, which runs because the write gave
        // false.
        EXPECT_EQ(TakeErrors().size(), 2u);
    }
    // The link itself has to go, but not what it leads to, as the last check shows.
    EXPECT_TRUE(DataFolder().EraseAll());
    EXPECT_TRUE(fs::is_empty(outer / "game"));
    DataFolder().SetRoot(outer);
    EXPECT_EQ(DataFolder().Read("other/keep"), "kept");
}

TEST(WebRequestTest, GivesTheBodyOrAnErrorAndNeverHoldsUpQuitting) {
    const LoopbackServer server;
    const std::string url = server.Url() + "/version.txt";
    const auto answered = [&](const std::string& answer) {
        const WebRequest request(url, {.bytes = 8});
        // The request is already under way here, and takes at most 8 bytes; nine digits are too
        // many.
        server.Answer(answer);
        return request.Response();
    };
    EXPECT_EQ(answered("HTTP/1.0 200 OK\r\n\r\n1.2").body, "1.2");
    EXPECT_EQ(answered("HTTP/1.0 404 Gone\r\n\r\n1.2").error, "HTTP status 404");
    EXPECT_EQ(answered("HTTP/1.0 200 OK\r\n\r\n123456789").error, "The answer is too long");
    EXPECT_THAT(WebRequest(url, {.seconds = 0.05f}).Response().error, testing::HasSubstr("Timeout"));

    const auto start = std::chrono::steady_clock::now();
    // The request is destroyed at the end of this line, still unanswered, and must not wait out
    // its 60 seconds.
    EXPECT_FALSE(WebRequest(url, {.seconds = 60}).IsDone());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace Engine
