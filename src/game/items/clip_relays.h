#pragma once

#include "engine/audio/sound_path.h"
#include "game/core/prelude.h"

namespace Engine {
class SoundEmitter;
}

namespace Tarnwick {

/// Sounds and emitters for key frames to play by index.
class AudioAnimTrigger : public Component {
public:
    std::vector<SoundPath> audioClips;
    std::vector<Ref<SoundEmitter>> eventEmitters;

    static void Describe(Description<AudioAnimTrigger>& self);

    void TriggerAudioClip(int index);
    void PlayEventEmitter(int index);
    void StopEventEmitter(int index);
};

/// Footfalls for a walk's key frames to play by index.
class FootstepTriggerer : public Component {
public:
    std::vector<SoundPath> triggerSounds;

    static void Describe(Description<FootstepTriggerer>& self);

    void PlaySound(int index);
};

/// Three scene events for key frames to raise.
class AnimEventEvent : public Component {
public:
    SceneEvent Event1;
    SceneEvent Event2;
    SceneEvent Event3;

    static void Describe(Description<AnimEventEvent>& self);

    void FireEvent1() { Event1.Raise(); }
    void FireEvent2() { Event2.Raise(); }
    void FireEvent3() { Event3.Raise(); }
};

}  // namespace Tarnwick
