/*
 * Builds a fresh world over the real content for a test and steps it one fixed frame at a time.
 * Simulated input takes effect in frames run afterwards, so helpers set the input first and then
 * run frames. Log lines collect in one list, which TakeLog empties level by level and the
 * destructor searches for errors at the end.
 */
#include "support/world_test.h"

#include "engine/base/files.h"

namespace Engine {

WorldTest::WorldTest()
    : capture([this](const Log::Line& line) { lines.push_back(line); }), content(ProgramFolder() / "data") {
    std::string folder = std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX";
    if (mkdtemp(folder.data())) dataFolder = folder;
    NewWorld();
}

WorldTest::~WorldTest() {
    // The world goes first, while the capture still works, so error lines from its teardown count
    // too.
    DropWorld();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
    constexpr size_t kMostErrorsShown = 10;
    std::vector<std::string> errors;
    for (const Log::Line& line : lines) {
        if (line.level != Log::Level::Error || errors.size() == kMostErrorsShown) continue;
        AddUnique(errors, line.text + " " + line.context);
    }
    for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error line: " << error;
}

void WorldTest::NewWorld(uint64_t seed) {
    DropWorld();
    world = std::make_unique<World>(content, seed);
    DataFolder().SetRoot(dataFolder);
    Sound().KeepRecord();
}

void WorldTest::Define(const std::string& key, std::string text) {
    content.Put(key, std::move(text));
}

void WorldTest::LoadSceneText(std::string text, const std::string& name) {
    DefineScene(name, std::move(text));
    Scenes().Load(name);
    RunFrames();
}

void WorldTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) world->RunFrame(kFrameTime);
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // Counts frames, not clock time: the default 10 seconds make 600. The condition is tested
    // before each frame and once more after the last, so a limit of 0 tests it without running
    // any.
    for (int left = RoundToInt(limitSeconds / kFrameTime); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

void WorldTest::SetStick(Vec2 tilt, int player) {
    Input().Player(player)->Simulate("Move Horizontal", tilt.x);
    Input().Player(player)->Simulate("Move Vertical", tilt.y);
}

void WorldTest::Hold(std::string_view action, float seconds, int player) {
    Press(action, player);
    RunSeconds(seconds);
    Release(action, player);
    RunFrames();
}

Ref<SceneObject> WorldTest::Object(std::string_view path) {
    SceneReader reader;
    reader.roots = Scenes().Roots();
    const Ref<SceneObject> found = reader.Resolve(path, [](SceneObject&) { return true; });
    EXPECT_TRUE(found) << "There is no object '" << path << "'.";
    return found;
}

std::vector<std::string> WorldTest::TakeLog(Log::Level level) {
    std::vector<std::string> taken;
    // Lines of other levels stay, in their order. A taken error is gone from the list and can't
    // fail the test in the destructor.
    std::erase_if(lines, [&](const Log::Line& line) {
        if (line.level == level) taken.push_back(line.text);
        return line.level == level;
    });
    return taken;
}

std::vector<std::string> WorldTest::TakeSounds() {
    std::vector<std::string> paths;
    for (const SoundCue& cue : Sound().TakeRecord()) paths.push_back(cue.path);
    return paths;
}

}  // namespace Engine
