#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace Engine {
namespace {

/// About 23 ms: short enough for a hit to feel prompt, long enough for cores that are busy drawing.
constexpr int kBufferFrames = 1024;

void Fill(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<Vec2*>(bytes), size / sizeof(Vec2)});
}

/// The system's sound library prints a page of complaints when there is no card; we say it in one line.
class MutedErrorStream {
public:
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrorStream() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = dup(STDERR_FILENO);
};

}  // namespace

SoundDevice::SoundDevice() : hasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec format{.freq = kMixRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferFrames,
                               .callback = Fill,
                               .userdata = mixer.get()};
    if (const MutedErrorStream muted; hasDriver) device = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
    if (device == 0) {
        Log::Warning("There is no sound device, so the game plays without sound ({}).", SDL_GetError());
        mixer.reset();
        return;
    }
    SDL_PauseAudioDevice(device, false);
}

SoundDevice::~SoundDevice() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Engine
