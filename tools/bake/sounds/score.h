#pragma once

#include <vector>

#include "bake/recipe.h"

// The notation of tunes; docs/sounds.md explains it.
namespace Bake::Sounds {

struct Chord {
    int root = 0;  ///< Semitones above C.
    /// Semitones above the root.
    int third = 4;
    int fifth = 7;
    int seventh = 12;  ///< The octave in a chord that has none.
};

/// The chords of each bar, which share it evenly.
using Harmony = std::vector<std::vector<Chord>>;

struct Note {
    float start = 0;   ///< Bars.
    float length = 0;  ///< Bars.
    int key = 0;
    float strength = 1;
};

Harmony ReadHarmony(const Value& line);
/// A line with fewer bars than the harmony is repeated. A chord's root lies in the octave that begins at `baseKey`.
std::vector<Note> ReadLine(const Value& line, const Harmony& harmony, int baseKey);

}  // namespace Bake::Sounds
