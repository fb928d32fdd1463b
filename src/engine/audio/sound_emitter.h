#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays an event that follows its object. When it is disabled, a loop fades out and anything else plays to its end.
class SoundEmitter : public Component {
public:
    SoundPath event;
    bool playOnEnable = false;

    static void Describe(Description<SoundEmitter>& emitter);

    /// Starts the event anew; the sounding before it is released.
    void Play();
    void Stop() { instance.Stop(); }
    bool IsPlaying() const { return instance.IsPlaying(); }

    /// Holds for the current sounding and for later ones.
    void SetParameter(const std::string& name, float value);
    float Parameter(const std::string& name) const { return parameters.contains(name) ? parameters.at(name) : 0; }

    void OnEnable() override;
    void OnDisable() override { instance.Release(); }

private:
    SoundInstance instance;
    std::map<std::string, float> parameters;
};

}  // namespace Engine
