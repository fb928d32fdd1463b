#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/description.h"

namespace Engine {

/// One WAV or Ogg file. Its length is noted here so that a run without sound output never opens it.
struct SoundClip {
    std::string key;
    float seconds = 0;

    static void Describe(Description<SoundClip>& clip);
};

/// One of the strands that an event plays side by side.
struct SoundLayer {
    enum class Role {
        Once,
        Loop,
        Tail,  ///< Waits until a parameter ends the loops.
    };

    Role role = Role::Once;
    std::vector<SoundClip> variants;    ///< One is drawn at each start, never the same twice running.
    std::map<std::string, Curve> fade;  ///< The layer's volume over the values of the named parameters.

    static void Describe(Description<SoundLayer>& layer);
};

/// What a named parameter does to the whole event. The curves run over its value, which starts at 0.
struct SoundParameter {
    std::optional<Curve> volume;
    std::optional<Curve> pitch;    ///< Semitones.
    std::optional<Curve> lowPass;  ///< Hertz.
    std::optional<float> endsLoopsAt;

    static void Describe(Description<SoundParameter>& parameter);
};

/// What is heard when the game asks for a path.
struct SoundEvent {
    std::string bus;
    float volume = 1;
    float pitchSpread = 0;   ///< Semitones either way, drawn at each start.
    bool positional = true;  ///< If not, it sounds the same wherever it is played.
    int voices = 4;          ///< One more start silences the oldest.
    float gap = 0;           ///< Seconds after a start in which further starts are dropped.
    float fadeOut = 0.15f;   ///< Seconds.
    std::map<std::string, SoundParameter> parameters;
    std::vector<SoundLayer> layers;

    static void Describe(Description<SoundEvent>& event);

    /// "sounds/SFX/Fossil_Snap.json" for "event:/SFX/Fossil_Snap"; empty for a text that is no event's path.
    static std::string KeyOf(std::string_view path);
};

}  // namespace Engine
