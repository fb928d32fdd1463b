/*
 * Builds one sound event and its clips from a description. The constructor splits the fields into
 * sources, layers, settings shared by the layers and the event's own data, then renders each layer
 * in its variants, levels the clips and emits them. Layers gather in `event`, which is written
 * only by Emit, so layers made elsewhere must be added before that. One random generator serves
 * the whole event, so the order of rendering decides what each clip sounds like.
 */
#include "bake/sounds/event_maker.h"

#include <fmt/format.h>

#include "bake/sounds/audio_files.h"
#include "bake/sounds/reverb.h"
#include "engine/base/record.h"

namespace Bake::Sounds {
namespace {

constexpr float kHighestPeak = 0.85f;
/// Seconds. Longer clips are worth the cost of opening an Ogg file.
constexpr float kLongestWav = 6;

// Settings of a layer beside its sources. `level` is in decibels, `loop` and `roomTime` in
// seconds, and `room` is the gain of the echo, where 0 leaves it out.
struct LayerSettings {
    float level = -18;
    int variants = 1;
    float loop = 0;
    bool tail = false;
    float room = 0;
    float roomTime = 0.7f;
    std::map<std::string, Curve> fade;

    static void Describe(Description<LayerSettings>& layer) {
        layer.Field("level", &LayerSettings::level);
        layer.Field("variants", &LayerSettings::variants);
        layer.Field("loop", &LayerSettings::loop);
        layer.Field("tail", &LayerSettings::tail);
        layer.Field("room", &LayerSettings::room);
        layer.Field("roomTime", &LayerSettings::roomTime);
        layer.Field("fade", &LayerSettings::fade);
    }
};

// Each letter is mixed into the result of the letters before it, so their order counts and not
// just their sum.
uint64_t SeedOf(std::string_view text) {
    uint64_t seed = 0;
    for (const char letter : text) seed = RandomSource(seed + letter).Bits();
    return seed;
}

}  // namespace

// Both maps start whole and lose opposite halves, so members keep their order. `wanted` is asked
// twice about a member and must give the same answer.
Value TakeMembers(Value& map, const std::function<bool(std::string_view)>& wanted) {
    Value taken = map;
    std::erase_if(taken.Members(), [&](const Value::Member& member) { return !wanted(member.key); });
    std::erase_if(map.Members(), [&](const Value::Member& member) { return wanted(member.key); });
    return taken;
}

EventMaker::EventMaker(Job& job, const std::string& path, Value fields)
    : job(job), key(SoundEvent::KeyOf(path)), place(fields.place), random(SeedOf(path)) {
    if (key.empty()) throw Mistake(fields, fmt::format("'{}' doesn't begin with 'event:/'.", path));
    // A key enters the outputs in Emit, so an earlier event of this path is noticed only once it
    // has been emitted.
    if (job.Outputs().contains(key)) throw Mistake(fields, fmt::format("'{}' is defined twice.", path));

    // Each of these steps takes members out of `fields`, so that only the event's own are left
    // when SoundEvent is read.
    const Patch own = Patch::TakeFrom(fields, job);
    // Several members may bear the name "layer", and each is a layer of its own.
    Value layers = TakeMembers(fields, [](std::string_view name) { return name == "layer"; });
    const Value shared = TakeMembers(fields, [](auto name) { return ClassOf<LayerSettings>().FindField(name); });
    event = Read<SoundEvent>(fields);
    if (!event.bus.starts_with("bus:/")) throw Mistake(fields, "An event needs a bus whose path begins with 'bus:/'.");

    // Sources written directly in the event form its first layer, with the shared settings alone.
    if (!own.IsEmpty()) AddLayer(own, shared);
    for (auto& [name, layer] : layers.Members()) {
        const Patch patch = Patch::TakeFrom(layer, job);
        Value settings = shared;
        // A layer's own setting wins: with a shared level of -12 and -20 in the layer, it gets
        // -20.
        settings.Override(layer);
        AddLayer(patch, settings);
    }
}

void EventMaker::AddLayer(const Patch& patch, const Value& fields) {
    using Role = SoundLayer::Role;
    // `tail` takes precedence over `loop` in choosing the role, though `loop` is still passed on
    // to the rendering.
    const auto settings = Read<LayerSettings>(fields);
    SoundLayer layer{.role = settings.tail       ? Role::Tail
                             : settings.loop > 0 ? Role::Loop
                                                 : Role::Once,
                     .fade = settings.fade};
    for (int variant = 0; variant < settings.variants; ++variant) {
        // The generator moves on between variants, which is what makes them differ.
        Signal signal = patch.Render(settings.loop, random);
        // The clip has one channel, so only the left echo is used.
        if (settings.room > 0) Add(signal, Reverberate(signal, settings.roomTime)[0], settings.room);
        if (layer.role == Role::Loop) {
            // A loop must keep its exact length, so silence is trimmed only from the other roles.
            Wrap(signal, settings.loop);
        } else {
            TrimSilence(signal);
        }
        layer.variants.push_back(EmitClip({signal}, settings.level));
    }
    event.layers.push_back(std::move(layer));
}

void EventMaker::AddLoop(std::vector<Signal> channels, float level) {
    event.layers.push_back({SoundLayer::Role::Loop, {EmitClip(std::move(channels), level)}});
}

SoundClip EventMaker::EmitClip(std::vector<Signal> channels, float level) {
    float loudness = 0;
    float peak = 0;
    for (const Signal& channel : channels) {
        loudness = std::max(loudness, Loudness(channel));
        peak = std::max(peak, Peak(channel));
    }
    if (loudness == 0) throw Mistake(place.Tell("A layer of this event is silent."));
    // One gain for all channels keeps their balance. It is the smaller of what reaches the level
    // and what reaches the highest peak: at -20 decibels, a loudness of 0.05 asks for a gain of 2,
    // but a peak of 0.5 allows just 1.7, and the clip stays quieter than asked.
    for (Signal& channel : channels) Scale(channel, std::min(FromDecibels(level) / loudness, kHighestPeak / peak));

    const float seconds = SecondsOf(channels[0].size());
    const bool isLong = seconds > kLongestWav;
    // The count runs through all layers and variants of the event, so no two clips share a key.
    // The third ends in ".3.wav" or ".3.ogg".
    const std::string clipKey =
        std::filesystem::path(key).replace_extension(fmt::format("{}.{}", ++clipCount, isLong ? "ogg" : "wav"));
    job.Emit(clipKey, isLong ? EncodeOgg(channels) : EncodeWav(channels));
    return {clipKey, seconds};
}

void EventMaker::Emit() {
    if (event.layers.empty()) throw Mistake(place.Tell("This event has no sound."));
    job.Emit(key, ToJson(event));
}

}  // namespace Bake::Sounds
