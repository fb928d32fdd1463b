#pragma once

#include "bake/recipe.h"
#include "bake/sounds/patch.h"
#include "engine/audio/sound_event.h"

namespace Bake::Sounds {

/// Bakes the clips and the data of one sound event.
class EventMaker {
public:
    /// `fields` are the event's own and those of its layers.
    EventMaker(Job& job, const std::string& path, Value fields);

    /// Adds a looping layer that was made elsewhere. `level` is its loudness in decibels below full scale.
    void AddLoop(std::vector<Signal> channels, float level);
    void Emit();

    /// The same numbers for the same path, so that changing one event changes no other.
    RandomSource& Random() { return random; }

private:
    void AddLayer(const Patch& patch, const Value& fields);
    SoundClip EmitClip(std::vector<Signal> channels, float level);

    Job& job;
    std::string key;
    SourcePlace place;
    RandomSource random;
    SoundEvent event;
    int clipCount = 0;
};

/// Moves the wanted members into a map of their own.
Value TakeMembers(Value& map, const std::function<bool(std::string_view key)>& wanted);

}  // namespace Bake::Sounds
