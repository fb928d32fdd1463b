/*
 * Reads a written track value and tells what it is at a given time of the clip. Read takes three
 * forms: a map is a sine wave, a list of lists is a row of keys, and the rest is a constant, kept
 * as a single key. A `cycles` other than 0 is what marks a wave for At. Slopes are worked out in
 * advance, for the inner keys by Read and for the ends by CloseLoop, which must therefore come
 * after it.
 */
#include "engine/animation/keyframes.h"

#include "engine/base/lists.h"

namespace Engine {
namespace {

// In the order of `Ease`, since ReadKey casts the index; "ease" is `InOut`.
constexpr std::array<std::string_view, 7> kEaseNames{"smooth", "step", "linear", "in", "out", "ease", "overshoot"};
constexpr float kOvershoot = 1.7f;  // Swings a tenth past the key.

bool IsColor(const Value& value) {
    return value.AsString().starts_with('#');
}

/// One number stands for all four, and a fourth that is left out is an opaque alpha.
Vec4 ReadNumbers(const Value& value, Reader& reader) {
    if (value.IsBool()) return Vec4(value.AsBool() ? 1 : 0);
    if (value.IsNumber()) return Vec4(value.AsFloat());
    if (IsColor(value)) {
        Color color;
        ReadValue(color, value, reader);
        return color.Channels();
    }
    // ReadKey passes on what follows the time as a list, so the 3 of `[0.5, 3]` arrives as `[3]`.
    if (value.Size() == 1) return ReadNumbers(value[0], reader);
    if (value.Size() == 0 || value.Size() > 4 || !std::ranges::all_of(value.Items(), &Value::IsNumber)) {
        reader.Expected(value, "one to four numbers, a colour, true or false");
    }
    return {value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat(), value[3].AsFloat(1)};
}

}  // namespace

void Keyframes::Read(const Value& value, Reader& reader) {
    if (value.IsMap()) return ReadWave(value, reader);
    // The first item decides: `[1, 2, 3]` is one constant, `[[0, 1], [2, 5]]` two keys.
    if (!value[0].IsList()) return keys.push_back({.value = ReadNumbers(value, reader)});

    for (const Value& written : value.Items()) {
        if (written.Size() < 2 || !written[0].IsNumber()) return reader.Expected(written, "[time value]");
        const Key key = ReadKey(written, reader);
        // Times must rise strictly: At searches them in order, and slopes and easing divide by the
        // gap between two keys.
        if (!keys.empty() && key.time <= LastTime()) return reader.Expected(written, "a later time");
        keys.push_back(key);
    }
    // A slope needs both neighbours, so this waits for the whole list. The two ends keep a slope
    // of 0.
    for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = SlopeAt(keys[i - 1], keys[i], keys[i + 1]);
}

Keyframes::Key Keyframes::ReadKey(const Value& written, Reader& reader) {
    Key key{.time = written[0].AsFloat(), .ease = written[1].IsBool() ? Ease::Step : Ease::Smooth};
    Value numbers = written;
    numbers.Items().erase(numbers.Items().begin());
    // A last string that is no colour names the ease: `[1, 2, 3, "out"]` is the value (2, 3) at
    // time 1, reached with `Out`.
    if (const Value& last = written.Items().back(); last.IsString() && !IsColor(last)) {
        const int ease = IndexOf(kEaseNames, last.AsString());
        if (ease < 0) reader.Expected(last, "smooth, step, linear, in, out, ease or overshoot");
        // An unknown name has been reported and falls back to `Smooth`, as -1 is no ease.
        key.ease = static_cast<Ease>(std::max(ease, 0));
        numbers.Items().pop_back();
    }
    key.value = ReadNumbers(numbers, reader);
    return key;
}

void Keyframes::ReadWave(const Value& wave, Reader& reader) {
    keys.resize(1);
    cycles = 1;
    for (const auto& [name, value] : wave.Members()) {
        if (name == "wave") {
            amplitude = ReadNumbers(value, reader);
        } else if (name == "around") {
            keys[0].value = ReadNumbers(value, reader);
        } else if (name == "cycles" || name == "phase") {
            ReadValue(name == "cycles" ? cycles : phase, value, reader);
        } else {
            reader.Report(value, "A wave has only wave, around, cycles and phase.");
        }
    }
}

void Keyframes::CloseLoop(float length) {
    if (keys.size() < 2) return;
    // With a length of 2 and keys at 0 and 1.5, a copy of the first key goes in at 2. The key at
    // 1.5 is then an inner one and needs a slope.
    if (LastTime() < keys.front().time + length) {
        Key again = keys.front();
        again.time += length;
        keys.push_back(again);
        const size_t last = keys.size() - 2;
        keys[last].slope = SlopeAt(keys[last - 1], keys[last], again);
    }
    // A track may end elsewhere than it began, as a full turn does.
    Key before = keys[keys.size() - 2];
    // Moves the last key but one to the run before. For keys 0, 180 and 360 at times 0, 1 and 2 it
    // lands at time -1 with the value 180 + 0 - 360 = -180, so the slope at both ends is 180 and
    // the turn goes on evenly.
    before.time -= length;
    before.value += keys.front().value - keys.back().value;
    keys.front().slope = keys.back().slope = SlopeAt(before, keys[0], keys[1]);
    // Without a key at or before 0, the time up to the first key would just hold its value.
    if (keys.front().time > 0) keys.insert(keys.begin(), before);
}

// The harmonic mean of the two chords keeps the value between its keys.
Vec4 Keyframes::SlopeAt(const Key& before, const Key& key, const Key& after) {
    const Vec4 in = (key.value - before.value) / (key.time - before.time);
    const Vec4 out = (after.value - key.value) / (after.time - key.time);
    Vec4 slope(0);
    for (int axis = 0; axis < 4; ++axis) {
        // Chords of 1 and 3 give 1.5. Where they differ in sign, or one is flat, the slope stays
        // 0, so a peak does not overshoot; the test also rules out a division by 0.
        if (in[axis] * out[axis] > 0) slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    }
    return slope;
}

Vec4 Keyframes::At(float time, float clipLength) const {
    if (keys.empty()) return Vec4(0);
    if (cycles != 0) return keys[0].value + amplitude * std::sin(2 * kPi * (cycles * time / clipLength + phase));
    // The first key later than `time`. Before the first key and after the last the nearest value
    // holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    return next == keys.end() ? keys.back().value : Between(next[-1], *next, time);
}

Vec4 Keyframes::Between(const Key& from, const Key& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float left = 1 - t;
    const auto along = [&](float part) { return LerpUnclamped(from.value, to.value, part); };
    switch (to.ease) {
        case Ease::Step: return from.value;
        case Ease::Linear: return along(t);
        case Ease::In: return along(t * t);
        case Ease::Out: return along(1 - left * left);
        case Ease::InOut: return along(SmoothStep(0, 1, t));
        // Starts at 0 and ends at 1, with a peak of about 1.1 near t = 0.58.
        case Ease::Overshoot: return along(1 + left * left * (kOvershoot - (kOvershoot + 1) * left));
        case Ease::Smooth: break;
    }
    // A cubic Hermite curve: it passes each key at that key's slope, and with both slopes 0 only
    // the smooth step is left. Slopes are per second, hence the factor `span`.
    return along(SmoothStep(0, 1, t)) + span * t * left * (from.slope * left - to.slope * t);
}

}  // namespace Engine
