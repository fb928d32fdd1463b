/*
 * Plays a clip from the content store against real time. Play opens the decoder and starts the
 * sound, which is decoded completely beforehand; OnFrame then picks the frame for the elapsed time
 * and puts it into `picture`, until the frames run out.
 */
#include "engine/video/video_player.h"

#include "engine/audio/sample_stream.h"
#include "engine/audio/sound.h"
#include "engine/render/graphics.h"

namespace Engine {

void VideoPlayer::Describe(Description<VideoPlayer>& player) {
    player.Field("clip", &VideoPlayer::clip);
    player.Field("bus", &VideoPlayer::bus);
    player.Operation("Play", &VideoPlayer::Play);
    player.Operation("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Play() {
    Stop();
    seconds = 0;
    const auto file =
        std::make_shared<const std::string>(World::Current().Content().Read("video/" + clip + ".ogv").value_or(""));
    decoder = std::make_unique<VideoDecoder>(*file);
    // The decoder stays set even then, so unless it is stopped, the next OnFrame finds 0 frames,
    // stops and raises onEnd as well.
    if (decoder->FrameCount() == 0) {
        const std::string problem = fmt::format("The video '{}' is missing or unreadable.", clip);
        Log::Warning(*this, "{}", problem);
        onError.Raise(problem);
    } else if (Graphics().GetDisplay() && file->find("\x01vorbis") != std::string::npos) {
        // Without a display there is neither sound nor picture, but time still runs and onEnd is
        // raised.
        PlaySound(file);
    }
}

void VideoPlayer::PlaySound(std::shared_ptr<const std::string> file) {
    const auto stream = SampleStream::OfFile(std::move(file));
    const auto buffer = std::make_shared<SampleBuffer>();
    std::array<Vec2, 1024> frames;
    while (const size_t count = stream->Read(frames)) {
        for (size_t i = 0; i < count; ++i) buffer->samples.insert(buffer->samples.end(), {frames[i].x, frames[i].y});
    }
    if (buffer->samples.empty()) return;
    buffer->rate = stream->Rate();
    sound = Sound().Create(buffer, bus);
    sound->Start();
}

void VideoPlayer::Stop() {
    decoder.reset();
    if (sound) sound->Stop();
    sound.reset();
}

void VideoPlayer::OnFrame() {
    if (!decoder) return;
    seconds += Time().RealDelta();
    // At 30 frames a second, 0.5 seconds give frame 15. Frames missed in between are decoded but
    // not shown.
    const float frame = seconds * decoder->FrameRate();
    if (frame >= decoder->FrameCount()) {
        // Stopped before the event, so that a handler can call Play again.
        Stop();
        onEnd.Raise();
    } else if (Graphics().GetDisplay() && decoder->Advance(static_cast<int>(frame), decoded)) {
        // Swapping hands the old picture's memory back to `decoded` for the next frame.
        std::swap(picture->Edit(), decoded);
    }
}

}  // namespace Engine

template class Registered<Engine::VideoPlayer>;
