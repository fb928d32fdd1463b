#pragma once

#include <memory>
#include <string>

#include "engine/base/maths.h"
#include "engine/base/ref.h"

namespace Engine {

class Playback;
class SceneObject;

enum class StopMode { FadeOut, Immediate };

/// A hold on one sounding of an event, from `Sound().Create`. What is done to it within a frame takes effect together
/// at the frame's end, so parameters may be set before or after the start. An empty one ignores every call.
class SoundInstance {
public:
    SoundInstance() = default;
    explicit SoundInstance(std::shared_ptr<Playback> playback) : playback(std::move(playback)) {}
    SoundInstance(SoundInstance&&) = default;
    SoundInstance& operator=(SoundInstance&& other) noexcept;
    ~SoundInstance() { Release(); }

    explicit operator bool() const { return playback != nullptr; }

    /// From the beginning, also if it is playing.
    void Start();
    void Stop(StopMode mode = StopMode::FadeOut);
    /// Lets go and becomes empty, as dropping it does. The sound plays out; a loop, which nobody could stop any more,
    /// fades out.
    void Release();
    /// From the start until its end or a stop.
    bool IsPlaying() const;

    /// A name that the event doesn't have changes nothing that is heard.
    void SetParameter(const std::string& name, float value);
    float Parameter(const std::string& name) const;

    void SetPosition(Vec3 position);
    /// Follows the object, and stays where that was last.
    void AttachTo(Ref<SceneObject> object);

private:
    std::shared_ptr<Playback> playback;
};

}  // namespace Engine
