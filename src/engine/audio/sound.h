#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_cue.h"
#include "engine/audio/sound_instance.h"
#include "engine/audio/sound_path.h"
#include "engine/scene/world.h"

namespace Engine {

class Mixer;
class SoundListener;
struct LoadedEvent;
struct SampleBuffer;

/// Everything audible, by the paths of events and buses. It runs on real time, so it goes on at time scale 0.
/// An empty event path is silence; an unknown one is silence and, the first time, an error line.
class SoundService : public Service {
public:
    ~SoundService() override;

    void PlayOneShot(const SoundPath& path, std::optional<Vec3> position = {});
    /// Not started yet.
    [[nodiscard]] SoundInstance Create(const SoundPath& path);
    [[nodiscard]] SoundInstance Create(std::shared_ptr<const SampleBuffer> buffer, std::string bus);

    /// A bus such as "bus:/Master_Buss/SFX_Buss" is also scaled by each bus above it, up to "bus:/". All start at 1.
    void SetBusVolume(std::string_view bus, float volume) { busVolumes[std::string(bus)] = volume; }
    float BusVolume(std::string_view bus) const;

    /// The origin while there is no listener.
    Vec3 ListenerPosition() const;

    /// Until a mixer is connected nothing is decoded, and everything else runs the same. Null is allowed.
    void Connect(std::shared_ptr<Mixer> output) { mixer = std::move(output); }

    /// From now on every start of an event is noted.
    void KeepRecord() { record.emplace(); }
    /// The starts since the last call, each with the position and parameters that its instance has by now.
    std::vector<SoundCue> TakeRecord();

    void OnPhase(Phase phase) override;

private:
    friend class SoundInstance;
    friend class SoundListener;

    std::shared_ptr<LoadedEvent> Load(const std::string& path);
    void Start(const std::shared_ptr<Playback>& playback);
    void MakeRoomFor(const LoadedEvent& event);
    float NestedVolume(std::string_view bus) const;
    Vec2 GainOf(const Playback& playback) const;

    std::map<std::string, std::shared_ptr<LoadedEvent>> events;  ///< Null for a path that is unknown.
    std::map<std::string, float, std::less<>> busVolumes;
    std::vector<std::shared_ptr<Playback>> playbacks;  ///< In the order of their starts.
    std::vector<Ref<SoundListener>> listeners;         ///< The last one hears.
    std::optional<std::vector<std::shared_ptr<Playback>>> record;
    std::shared_ptr<Mixer> mixer;
    RandomSource random;  ///< Its own, so that a sound never changes how the game goes.
};

inline SoundService& Sound() {
    return World::Current().Get<SoundService>();
}

}  // namespace Engine
