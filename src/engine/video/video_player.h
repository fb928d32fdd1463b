#pragma once

#include "engine/audio/sound_instance.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/video/video_decoder.h"

namespace Engine {

/// Plays "video/<clip>.ogv" into a texture, on real time. Without a display it keeps time and decodes nothing.
class VideoPlayer : public Component {
public:
    std::string clip;
    std::string bus = "bus:/";

    /// The video has run out; `Stop` doesn't raise it.
    Event<> onEnd;
    /// A missing or unreadable video is a warning and this, and then ends in the next frame, so that nobody waits.
    Event<const std::string&> onError;

    /// From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return decoder != nullptr; }
    /// Always the same texture; black until something has played.
    const Asset<Texture>& Picture() const { return picture; }

    void OnFrame() override;
    void OnDisable() override { Stop(); }

    static void Describe(Description<VideoPlayer>& player);

private:
    void PlaySound(std::shared_ptr<const std::string> file);

    Asset<Texture> picture = Asset<Texture>::Make(Image(1, 1, Color(0, 0, 0, 1)));
    std::unique_ptr<VideoDecoder> decoder;
    Image decoded;
    std::optional<SoundInstance> sound;
    float seconds = 0;
};

}  // namespace Engine
