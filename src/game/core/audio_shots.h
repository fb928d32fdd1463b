#pragma once

#include "engine/audio/sound_path.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// Plays a sound whenever it is enabled.
class AudioShotWhenEnabled : public Component {
public:
    SoundPath audioClip;

    static void Describe(Description<AudioShotWhenEnabled>& self);

private:
    void OnEnable() override;
};

/// Sounds for key frames and scene events to play by index.
class AudioShotTrigger : public Component {
public:
    std::vector<SoundPath> audioShots;
    bool onlyPlayOnce = false;

    static void Describe(Description<AudioShotTrigger>& self);

    void TriggerAudioShot(int index);

private:
    bool played = false;
};

}  // namespace Tarnwick
