/*
 * Turns content's curve notations into keys, evaluates those keys at a time, and writes them back.
 * Reading tries a number, then a name, then a list, whose missing slopes are filled in once its
 * keys are known. Evaluation relies on the strictly rising times that the list reader enforces.
 */
#include "engine/base/curve.h"

namespace Engine {
namespace {

std::optional<Curve> NamedCurve(std::string_view name) {
    if (name == "linear") return Curve();
    if (name == "easeIn") return Curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    if (name == "easeOut") return Curve({{0, 0, 2, 2}, {1, 1, 0, 0}});
    if (name == "easeInOut") return Curve::EaseInOut();
    return std::nullopt;
}

/// The harmonic mean of the two chords keeps the curve between its keys.
float SmoothSlope(const std::vector<Curve::Key>& keys, size_t index) {
    if (keys.size() < 2) return 0;
    const auto chord = [&](size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    // An end key has one neighbour, so both chords are the same one and the mean equals its slope.
    const float before = chord(index == 0 ? 0 : index - 1);
    const float after = chord(std::min(index, keys.size() - 2));
    // Chords of 1 and 3 give 6 / 4 = 1.5; at a peak, a valley or a level stretch the slope is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later, so a time exactly on a key starts from that key with t =
    // 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == keys.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // The added term is zero at both keys, so slopes bend the curve without moving its key values.
    return SmoothStep(from.value, next->value, t) + span * t * (1 - t) * (from.slopeOut * (1 - t) - next->slopeIn * t);
}

void Codec<Curve>::Read(Curve& curve, const Value& value, Reader& reader) {
    if (value.IsNumber()) {
        curve = Curve::Constant(value.AsFloat());
        return;
    }
    if (const auto named = NamedCurve(value.AsString())) {
        curve = *named;
        return;
    }
    if (!value.IsList()) return reader.Expected(value, "a curve");

    std::vector<Curve::Key> keys;
    for (const Value& key : value.Items()) {
        if (key.Size() != 2 && key.Size() != 4) return reader.Expected(key, "[time value] or [time value in out]");
        // Equal times would make a chord or a span divide by zero.
        if (!keys.empty() && key[0].AsFloat() <= keys.back().time) return reader.Expected(key, "a later time");
        keys.push_back({key[0].AsFloat(), key[1].AsFloat(), key[2].AsFloat(), key[3].AsFloat()});
    }
    // A second pass, since a smooth slope also needs the key that follows.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (value.Items()[i].Size() == 2) keys[i].slopeIn = keys[i].slopeOut = SmoothSlope(keys, i);
    }
    curve = Curve(std::move(keys));
}

Value Codec<Curve>::Write(const Curve& curve) {
    Value list = Value::List();
    for (const Curve::Key& key : curve.Keys()) {
        list.Append(Value::List({key.time, key.value, key.slopeIn, key.slopeOut}));
    }
    return list;
}

}  // namespace Engine
