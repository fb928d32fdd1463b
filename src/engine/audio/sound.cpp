/*
 * Turns event paths into playbacks and moves the started ones on once a frame. Create loads an
 * event at its first use and shares it among all playbacks of that path, so the gap, the voice
 * limit and the last variants apply to them together. Start admits a playback to the list, and the
 * Sound phase updates its position, works out its gain from buses and listener, advances it and
 * drops it when idle.
 */
#include "engine/audio/sound.h"

#include "engine/audio/playback.h"
#include "engine/audio/sound_listener.h"

namespace Engine {
namespace {

/// Bus volumes come from saved settings, which may hold anything.
constexpr float kLoudestBus = 2;

}  // namespace

// Stop only notes the fades; advancing by 0 s hands them to the mixer, which is shared and may
// live on after the service.
SoundService::~SoundService() {
    for (const auto& playback : playbacks) {
        playback->Stop(StopMode::Immediate);
        playback->Advance(0, {}, mixer.get());
    }
}

void SoundService::PlayOneShot(const SoundPath& path, std::optional<Vec3> position) {
    SoundInstance instance = Create(path);
    if (position) instance.SetPosition(*position);
    instance.Start();
}

SoundInstance SoundService::Create(const SoundPath& path) {
    if (path.IsEmpty()) return {};
    // A failed load is stored as null, so the path is neither looked up nor reported again.
    const auto [entry, isNew] = events.try_emplace(path.text);
    if (isNew) entry->second = Load(path.text);
    return entry->second ? SoundInstance(std::make_shared<Playback>(path.text, entry->second)) : SoundInstance();
}

SoundInstance SoundService::Create(std::shared_ptr<const SampleBuffer> buffer, std::string bus) {
    if (!buffer) return {};
    const auto event = std::make_shared<LoadedEvent>();
    event->data.bus = std::move(bus);
    // The length is the only thing known of this clip; Playback uses it to tell when the sound is
    // over. It is taken before the buffer is moved away.
    event->data.layers.emplace_back().variants.push_back({.seconds = buffer->Seconds()});
    event->buffer = std::move(buffer);
    return SoundInstance(std::make_shared<Playback>("", event));
}

std::shared_ptr<LoadedEvent> SoundService::Load(const std::string& path) {
    const auto document = World::Current().Content().Document(SoundEvent::KeyOf(path));
    if (!document) {
        Log::Error("There is no sound event '{}'.", path);
        return nullptr;
    }
    auto event = std::make_shared<LoadedEvent>();
    Reader reader;
    ReadValue(event->data, *document, reader);
    // Problems are reported, but the event is still used with what could be read.
    for (const std::string& problem : reader.problems) Log::Error("{}", problem);
    return event;
}

void SoundService::Start(const std::shared_ptr<Playback>& playback) {
    playback->UpdatePosition();
    LoadedEvent& event = playback->Event();
    // Noted before the gap is checked, so a start that is then refused is in the record too.
    // Sounds made from buffers are not.
    if (record && !event.buffer) record->push_back(playback);
    // Refused starts don't renew the gap: with 0.1 s, of starts at 0, 0.06 and 0.12 the first and
    // the third play.
    if (event.lastStart && Time().RealNow() - *event.lastStart < event.data.gap) return;
    event.lastStart = Time().RealNow();

    // A playback started again moves to the end of the list, and must not count as an older one of
    // its own event.
    EraseFirst(playbacks, playback);
    MakeRoomFor(event);
    playback->Start(random);
    playbacks.push_back(playback);
}

void SoundService::MakeRoomFor(const LoadedEvent& event) {
    // Counts the one about to start. Going from the newest back, a limit of 2 keeps the latest
    // older playback and fades those before it.
    int count = 1;
    for (auto each = playbacks.rbegin(); each != playbacks.rend(); ++each) {
        Playback& older = **each;
        if (&older.Event() == &event && older.IsPlaying() && ++count > event.data.voices) older.Stop(StopMode::FadeOut);
    }
}

void SoundService::OnPhase(Phase phase) {
    if (phase != Phase::Sound) return;
    for (const auto& playback : playbacks) {
        // Must come before GainOf, which reads the position from the cue.
        playback->UpdatePosition();
        playback->Advance(Time().RealDelta(), GainOf(*playback), mixer.get());
    }
    std::erase_if(playbacks, [](const auto& playback) { return playback->IsIdle(); });
}

Vec2 SoundService::GainOf(const Playback& playback) const {
    const SoundEvent& event = playback.Event().data;
    // Without a listener or a position the sound plays at its bus volume on both sides.
    const bool isPlaced = event.positional && playback.cue.position && !listeners.empty();
    return NestedVolume(event.bus) * (isPlaced ? listeners.back()->GainAt(*playback.cue.position) : Vec2(1));
}

float SoundService::BusVolume(std::string_view bus) const {
    const auto entry = busVolumes.find(bus);
    return entry == busVolumes.end() ? 1 : entry->second;
}

float SoundService::NestedVolume(std::string_view bus) const {
    float nested = 1;
    for (const auto& [path, volume] : busVolumes) {
        if (!bus.starts_with(path)) continue;
        // The match must end at a slash: "bus:/A" scales "bus:/A/B" but not "bus:/AB". At 0.5
        // each, "bus:/" and "bus:/A" leave 0.25. The index is in range, as the bus is longer than
        // the path here.
        if (bus == path || path.ends_with('/') || bus[path.size()] == '/') nested *= Clamp(volume, 0.0f, kLoudestBus);
    }
    return nested;
}

Vec3 SoundService::ListenerPosition() const {
    return listeners.empty() ? Vec3() : listeners.back()->Position();
}

std::vector<SoundCue> SoundService::TakeRecord() {
    std::vector<SoundCue> cues;
    if (!record) return cues;
    for (const auto& playback : *record) cues.push_back(playback->cue);
    // Emptied but still set, so recording goes on.
    record->clear();
    return cues;
}

}  // namespace Engine
