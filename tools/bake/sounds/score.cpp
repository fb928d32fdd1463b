/*
 * Reads music written as text, with bars parted by '|' and words by spaces. Chord names become a
 * harmony, which must be read first because ReadLine looks up the chord under each word to turn
 * degrees into keys. Times and lengths of notes are counted in bars, and the words of a bar share
 * it equally. What can't be read is a Mistake at the line concerned.
 */
#include "bake/sounds/score.h"

#include <fmt/format.h>

#include "bake/sounds/synthesis.h"
#include "engine/base/text.h"

namespace Bake::Sounds {
namespace {

constexpr int kOctave = 12;
constexpr float kAccent = 1.3f;
constexpr float kGhost = 0.5f;

using Bar = std::vector<std::string_view>;

/// A line is one text or a list of texts, each of whole bars.
std::vector<Bar> BarsOf(const Value& line) {
    std::vector<Bar> bars;
    // A single text is treated as a list of one.
    for (const Value& text : line.IsList() ? std::span(line.Items()) : std::span(&line, 1)) {
        for (const std::string_view bar : Split(text.AsString(), '|')) {
            // Repeated spaces yield empty words, which are dropped. The words are views into the
            // text, so the bars must not outlive `line`.
            std::erase(bars.emplace_back(Split(bar, ' ')), "");
            if (bars.back().empty()) throw Mistake(text, "A bar is empty; a rest is written '.'.");
        }
    }
    if (bars.empty()) throw Mistake(line, "A line needs at least one bar.");
    return bars;
}

Chord ChordNamed(std::string_view name, const Value& line) {
    // Intervals above the root in semitones; those not given keep the defaults of Chord. A "6"
    // puts its sixth in the place of the seventh.
    static const std::map<std::string_view, Chord> kQualities{
        {"", {}},
        {"m", {.third = 3}},
        {"7", {.seventh = 10}},
        {"6", {.seventh = 9}},
        {"m7", {.third = 3, .seventh = 10}},
        {"maj7", {.seventh = 11}},
        {"sus", {.third = 5}},
        {"dim", {.third = 3, .fifth = 6}},
    };
    // "F#m7" splits into "F#" and "m7", "Am" into "A" and "m".
    const size_t rootSize = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    // KeyNamed wants an octave, so one is added here and removed again by the remainder below.
    const std::optional<int> root = KeyNamed(Lowercase(name.substr(0, rootSize)) + "4");
    const auto quality = kQualities.find(name.substr(rootSize));
    if (!root || quality == kQualities.end()) throw Mistake(line, fmt::format("'{}' is no chord.", name));
    Chord chord = quality->second;
    chord.root = *root % kOctave;
    return chord;
}

/// Empty for a word that means nothing.
std::vector<int> KeysOf(std::string_view word, const Chord& chord, int baseKey) {
    const auto fold = [&](int interval) {
        // Moves a chord tone into the octave that starts at `baseKey`: for base 50 and root 0, 190
        // % 12 is 10, so the key is 60. The 20 octaves keep the dividend positive, as a negative
        // one would give a negative remainder.
        return baseKey + (chord.root + interval + 20 * kOctave - baseKey) % kOctave;
    };
    if (const auto key = KeyNamed(word)) return {*key};
    if (word == "x") return {baseKey};
    // The chord without its root, each tone folded by itself, so their order in pitch may change.
    if (word == "*") return {fold(chord.third), fold(chord.fifth), fold(chord.seventh)};
    const int shift = word.ends_with('\'') ? kOctave : word.ends_with(',') ? -kOctave : 0;
    // Only a digit with at most one octave mark passes. An empty word, left by a lone '!', fails
    // the size test before its first letter is read.
    const size_t degree = word.size() == (shift == 0 ? 1 : 2) ? std::string_view("135789").find(word[0]) : SIZE_MAX;
    const std::array intervals{0, chord.third, chord.fifth, chord.seventh, kOctave, kOctave + 2};
    if (degree >= intervals.size()) return {};
    // Only the root is folded and the interval is stacked on it, so a degree may lie above the
    // base octave.
    return {fold(0) + intervals[degree] + shift};
}

}  // namespace

Harmony ReadHarmony(const Value& line) {
    Harmony harmony;
    for (const Bar& bar : BarsOf(line)) {
        harmony.emplace_back();
        for (const std::string_view name : bar) harmony.back().push_back(ChordNamed(name, line));
    }
    return harmony;
}

std::vector<Note> ReadLine(const Value& line, const Harmony& harmony, int baseKey) {
    const std::vector<Bar> bars = BarsOf(line);
    // A shorter line repeats to fill the section: 2 bars fit one of 8, 3 don't. BarsOf never
    // returns zero bars, so the remainder is defined.
    if (harmony.size() % bars.size() != 0) {
        throw Mistake(line, fmt::format("{} bars don't fit a section of {}.", bars.size(), harmony.size()));
    }
    std::vector<Note> notes;
    // How many of the last notes a '-' lengthens: several after '*', none after a rest. It carries
    // over the bar line.
    size_t sounding = 0;
    for (size_t barIndex = 0; barIndex < harmony.size(); ++barIndex) {
        const Bar& bar = bars[barIndex % bars.size()];
        const float step = 1 / static_cast<float>(bar.size());
        for (size_t i = 0; i < bar.size(); ++i) {
            std::string_view word = bar[i];
            if (word == "-") {
                for (Note& note : std::span(notes).last(sounding)) note.length += step;
                continue;
            }
            sounding = 0;
            if (word == ".") continue;
            const float strength = word.ends_with('!') ? kAccent : word.ends_with('?') ? kGhost : 1;
            if (strength != 1) word.remove_suffix(1);
            // Chords share the bar equally too: with 8 words and 2 chords, words 0 to 3 get the
            // first and 4 to 7 the second.
            const Chord& chord = harmony[barIndex][i * harmony[barIndex].size() / bar.size()];
            const std::vector<int> keys = KeysOf(word, chord, baseKey);
            if (keys.empty()) throw Mistake(line, fmt::format("'{}' is no note.", bar[i]));
            const float start = static_cast<float>(barIndex) + step * static_cast<float>(i);
            for (const int key : keys) notes.push_back({start, step, key, strength});
            sounding = keys.size();
        }
    }
    return notes;
}

}  // namespace Bake::Sounds
