/*
 * Lists the fields through which a sound event is described as data, from the event itself down to
 * its layers, clips and parameters, and turns an event's path into the key of its content entry.
 */
#include "engine/audio/sound_event.h"

#include <fmt/format.h>

namespace Engine {

void SoundClip::Describe(Description<SoundClip>& clip) {
    clip.Field("key", &SoundClip::key);
    clip.Field("seconds", &SoundClip::seconds);
}

void SoundLayer::Describe(Description<SoundLayer>& layer) {
    layer.Field("role", &SoundLayer::role);
    layer.Field("variants", &SoundLayer::variants);
    layer.Field("fade", &SoundLayer::fade);
}

void SoundParameter::Describe(Description<SoundParameter>& parameter) {
    parameter.Field("volume", &SoundParameter::volume);
    parameter.Field("pitch", &SoundParameter::pitch);
    parameter.Field("lowPass", &SoundParameter::lowPass);
    parameter.Field("endsLoopsAt", &SoundParameter::endsLoopsAt);
}

void SoundEvent::Describe(Description<SoundEvent>& event) {
    event.Field("bus", &SoundEvent::bus);
    event.Field("volume", &SoundEvent::volume);
    event.Field("pitchSpread", &SoundEvent::pitchSpread);
    event.Field("positional", &SoundEvent::positional);
    event.Field("voices", &SoundEvent::voices);
    event.Field("gap", &SoundEvent::gap);
    event.Field("fadeOut", &SoundEvent::fadeOut);
    event.Field("parameters", &SoundEvent::parameters);
    event.Field("layers", &SoundEvent::layers);
}

// Only the prefix is tested. What follows goes into the key as it stands, subfolders included, so
// a key that comes back doesn't prove that the entry exists; the codec of SoundPath looks it up
// for that.
std::string SoundEvent::KeyOf(std::string_view path) {
    constexpr std::string_view kScheme = "event:/";
    return path.starts_with(kScheme) ? fmt::format("sounds/{}.json", path.substr(kScheme.size())) : "";
}

}  // namespace Engine
