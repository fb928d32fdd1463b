/*
 * Bakes a written tune into a looping stereo music event. The sections named by the form are laid
 * end to end as notes per player, with times in bars. Each player's notes are then rendered to a
 * mono part, where bars become seconds, and the parts are panned into two channels and sent to a
 * shared reverb. Last, everything that rings past the final bar is folded back over the start, so
 * the echo has to be mixed in before that.
 */
#include <fmt/format.h>

#include "bake/sounds/event_maker.h"
#include "bake/sounds/instruments.h"
#include "bake/sounds/reverb.h"
#include "bake/sounds/score.h"

namespace Bake::Sounds {
namespace {

/// How far a player strays, in seconds and in strength.
constexpr float kLooseTiming = 0.008f;
constexpr float kLooseTouch = 0.12f;
/// Seconds of the loop that come before its first beat, so that no attack lies on the seam.
constexpr float kLeadIn = 0.06f;

struct Player {
    Instrument instrument = Instrument::marimba;
    std::string base = "c4";
    int transpose = 0;
    float level = 0;
    float pan = 0;
    float room = 1;

    static void Describe(Description<Player>& player) {
        player.Field("instrument", &Player::instrument);
        player.Field("base", &Player::base);
        player.Field("transpose", &Player::transpose);
        player.Field("level", &Player::level);
        player.Field("pan", &Player::pan);
        player.Field("room", &Player::room);
    }
};

struct Tune {
    float tempo = 100;
    float beats = 4;
    float swing = 0;
    float level = -21;
    float room = 0.3f;
    float roomTime = 1.8f;
    std::map<std::string, Player> players;
    Value lines;
    Value sections;
    Value form;

    static void Describe(Description<Tune>& tune) {
        tune.Field("tempo", &Tune::tempo);
        tune.Field("beats", &Tune::beats);
        tune.Field("swing", &Tune::swing);
        tune.Field("level", &Tune::level);
        tune.Field("room", &Tune::room);
        tune.Field("roomTime", &Tune::roomTime);
        tune.Field("players", &Tune::players);
        tune.Field("lines", &Tune::lines);
        tune.Field("sections", &Tune::sections);
        tune.Field("form", &Tune::form);
    }

    /// Swing moves the middle of each beat later.
    float SecondsAt(float bars) const {
        // The added term is zero on the beat and greatest halfway: with a swing of 0.3, beat 2.5
        // moves to 2.65, which at a tempo of 100 is 1.59 seconds. Times keep their order while
        // swing stays between -1 and 1.
        const float beat = bars * beats;
        return (beat + swing * (0.5f - std::abs(Repeat(beat, 1) - 0.5f))) * 60 / tempo;
    }

    // A name found among the tune's lines wins; anything else is taken as the line itself, written
    // in place.
    const Value& Line(const Value& nameOrLine) const {
        const Value* named = lines.Find(nameOrLine.AsString());
        return named ? *named : nameOrLine;
    }
};

struct Arrangement {
    std::map<std::string, std::vector<Note>> notes;  ///< By player.
    float bars = 0;
};

Value SectionNamed(const Tune& tune, const Value& name) {
    const Value& own = tune.sections[name.AsString()];
    if (!own.IsMap()) throw Mistake(name, fmt::format("There is no section '{}'.", name.AsString()));
    const Value* like = own.Find("like");
    if (!like) return own;
    // Only an earlier section will do, which rules out circles.
    if (tune.sections.Find(like->AsString()) >= &own) throw Mistake(*like, "This must name an earlier section.");
    // The earlier section may itself be like another, so a chain is resolved from its oldest
    // member on, with each later one laid over it.
    Value section = SectionNamed(tune, *like);
    section.Override(own);
    // If this key stayed, the arrangement would take it for a player's name.
    section.Remove("like");
    return section;
}

Arrangement Arrange(const Tune& tune) {
    Arrangement arrangement;
    for (const Value& name : tune.form.Items()) {
        const Value section = SectionNamed(tune, name);
        if (!section.Find("chords")) throw Mistake(section, "A section needs its chords.");
        const Harmony harmony = ReadHarmony(tune.Line(section["chords"]));
        for (const auto& [player, line] : section.Members()) {
            // A null line silences a player that the section would otherwise inherit from the one
            // it is like.
            if (player == "chords" || line.IsNull()) continue;
            if (!tune.players.contains(player)) throw Mistake(line, fmt::format("There is no player '{}'.", player));
            const std::optional<int> base = KeyNamed(tune.players.at(player).base);
            if (!base) throw Mistake(line, fmt::format("The base of '{}' is no note.", player));
            for (Note note : ReadLine(tune.Line(line), harmony, *base)) {
                // Lines count from the start of their section. After sections of 4 and 8 bars, a
                // note at 0.5 in the third one begins at bar 12.5.
                note.start += arrangement.bars;
                arrangement.notes[player].push_back(note);
            }
        }
        // The chords alone set a section's length, whatever the players have in it.
        arrangement.bars += static_cast<float>(harmony.size());
    }
    return arrangement;
}

// Notes of the same key and nearly the same length share up to two rendered takes, picked at
// random, so repeats differ a little without each note being synthesised anew.
Signal Perform(const Tune& tune, const Player& player, const std::vector<Note>& notes, RandomSource& random) {
    constexpr size_t kTakes = 2;
    std::map<std::tuple<int, int, size_t>, Signal> takes;
    Signal part;
    for (const Note& note : notes) {
        const float start = tune.SecondsAt(note.start);
        // The difference of two swung times, so that a note's end swings as well as its start.
        const float held = tune.SecondsAt(note.start + note.length) - start;
        // Lengths are grouped by fiftieths of a second: 0.436 and 0.444 seconds both round to 22
        // and share takes. The first note to need a take sets its exact length.
        Signal& take = takes[{note.key, RoundToInt(held * 50), random.Index(kTakes)}];
        if (take.empty()) take = PlayNote(player.instrument, HertzOf(note.key + player.transpose), held, random);
        Add(part, take, note.strength * (1 + random.Range(-kLooseTouch, kLooseTouch)),
            kLeadIn + start + random.Range(0, kLooseTiming));
    }
    // Dividing by the measured loudness makes `level` mean the same for a loud instrument as for a
    // soft one, and for a busy part as for a sparse one.
    Scale(part, FromDecibels(player.level) / Loudness(part));
    return part;
}

void BakeTune(Job& job) {
    Value fields = job.Document();
    // Taking the tune's own fields out leaves in `fields` those meant for the event, which are
    // laid over the sound kit's defaults below.
    const Tune tune = Read<Tune>(TakeMembers(fields, [](auto key) { return ClassOf<Tune>().FindField(key); }));
    const Arrangement arrangement = Arrange(tune);
    // A player enters the map with its first note, so an empty map means that there is no note at
    // all. The tempo must be checked before the parts are performed, since every time in seconds
    // is divided by it.
    if (arrangement.notes.empty() || tune.tempo <= 0) throw Mistake(fields, "A tune needs a form, notes and a tempo.");

    Value eventFields = job.IncludeDocument(kSoundKit, fields)["tunes"];
    eventFields.Override(fields);
    EventMaker event(job, "event:/Music/" + job.Name(), eventFields);

    std::vector<Signal> channels(2);
    Signal toRoom;
    for (const auto& [name, notes] : arrangement.notes) {
        const Player& player = tune.players.at(name);
        const Signal part = Perform(tune, player, notes, event.Random());
        // The squares of the two gains add up to 2 at each pan from -1 to 1, which keeps the power
        // even: 0 gives 1 and 1, 0.5 gives about 0.71 and 1.22, and 1 gives 0 and 1.41.
        Add(channels[0], part, std::sqrt(Clamp(1 - player.pan, 0.0f, 2.0f)));
        Add(channels[1], part, std::sqrt(Clamp(1 + player.pan, 0.0f, 2.0f)));
        // The room gets the part before panning, so a player's place does not change how much it
        // echoes.
        Add(toRoom, part, player.room);
    }
    const std::array<Signal, 2> echo = Reverberate(std::move(toRoom), tune.roomTime);
    for (size_t side = 0; side < channels.size(); ++side) {
        Add(channels[side], echo[side], tune.room);
        // Cutting both channels to the same whole number of bars makes the loop come round in
        // time. The lead-in pushes the last notes past this length, and their ends return at the
        // start.
        Wrap(channels[side], tune.SecondsAt(arrangement.bars));
    }
    event.AddLoop(std::move(channels), tune.level);
    event.Emit();
}

const Recipe kTunes(".tune", {"sounds"}, BakeTune);

}  // namespace
}  // namespace Bake::Sounds
