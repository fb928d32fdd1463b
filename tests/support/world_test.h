#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/audio/sound.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Engine {

/// A world over the game's real content, stepped at 60 frames a second. An error line that the test doesn't take
/// fails it. The fixture can own subscriptions.
class WorldTest : public testing::Test, public Referent {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    WorldTest();
    ~WorldTest() override;

    /// Drops the world and makes a new one, as a new launch would. The test's temporary data folder stays.
    void NewWorld(uint64_t seed = 1);

    /// Adds content for this test alone, in the notation of content/.
    void Define(const std::string& key, std::string text);
    void DefineTemplate(const std::string& name, std::string text) { Define("templates/" + name + ".json", text); }
    void DefineScene(const std::string& name, std::string text) { Define("scenes/" + name + ".json", text); }
    /// Loads the text as the single scene and runs the frame in which it starts.
    void LoadSceneText(std::string text, const std::string& name = "TestScene");

    void RunFrames(int count = 1);
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrameTime)); }
    /// Runs frames until the condition holds; false if that takes longer than the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10);

    /// These three show from the next frame on.
    static void Press(std::string_view action, int player = 0) { Input().Player(player)->Simulate(action, 1); }
    static void Release(std::string_view action, int player = 0) { Input().Player(player)->Simulate(action, 0); }
    static void SetStick(Vec2 tilt, int player = 0);
    /// These two run frames, the last being the one in which the button comes up.
    void Tap(std::string_view action, int player = 0) { Hold(action, kFrameTime, player); }
    void Hold(std::string_view action, float seconds, int player = 0);

    /// The object of that name, active or not; "Name/Child" goes further down. The test fails if there is none.
    static Ref<SceneObject> Object(std::string_view path);
    template <class T>
    static Ref<T> On(std::string_view path) {
        return Object(path)->Get<T>();
    }

    /// The lines of that level since the last time they were taken.
    std::vector<std::string> TakeLog(Log::Level level);
    std::vector<std::string> TakeErrors() { return TakeLog(Log::Level::Error); }
    std::vector<std::string> TakeWarnings() { return TakeLog(Log::Level::Warning); }

    /// The paths of the sound events started since the last time they were taken. `Sound().TakeRecord()` has their
    /// positions and parameters too.
    static std::vector<std::string> TakeSounds();

    ContentStore& Content() { return content; }

protected:
    /// For a test that makes a world of its own.
    void DropWorld() { world.reset(); }

private:
    std::vector<Log::Line> lines;
    Log::Redirection capture;
    ContentStore content;
    std::filesystem::path dataFolder;
    std::unique_ptr<Engine::World> world;
};

/// Matches a vector within a distance.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is " << Distance(arg, expected) << " away";
    return Distance(arg, expected) <= tolerance;
}

}  // namespace Engine

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* stream) {
    for (length_t axis = 0; axis < N; ++axis) *stream << (axis == 0 ? "(" : ", ") << vector[axis];
    *stream << ")";
}

}  // namespace glm
