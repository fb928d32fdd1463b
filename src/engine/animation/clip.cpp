/*
 * Reads clips from written values and answers what a clip does at a given time. Codec<Clip>::Read
 * passes each key to ReadMember, which goes down into nodes and hands calls and tracks to their
 * readers. Only when all are in does it sort the calls and settle the length, which CollectCalls
 * divides by.
 */
#include "engine/animation/clip.h"

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

constexpr float kShortestClip = 0.001f;
// Both in the order of `Clip::Property`.
constexpr std::array<std::string_view, 4> kAbsoluteNames{"position", "rotation", "scale", "active"};
constexpr std::array<std::string_view, 3> kOffsetNames{"move", "turn", "grow"};
constexpr std::array<std::string_view, 8> kAxisNames{"x", "y", "z", "w", "r", "g", "b", "a"};

}  // namespace

Ref<SceneObject> FindNode(SceneObject& root, std::string_view node) {
    if (node.empty()) return &root;
    const size_t slash = node.find('/');
    // For "arm/hand" this finds "arm" below the root, and the next line looks for "hand" below
    // that. Without a slash the whole name is taken.
    const Ref<SceneObject> first = root.FindBelow(node.substr(0, slash));
    return first && slash != std::string_view::npos ? FindNode(*first, node.substr(slash + 1)) : first;
}

void Clip::CollectCalls(double from, double to, bool looping, std::vector<const Call*>& due) const {
    if (calls.empty() || to <= from || (!looping && from >= 1)) return;
    // One run early, because a call at the very end of run 0 has moment 1 and so belongs to a span
    // that starts at 1.
    const int firstRun = looping ? std::max(0, TruncateToInt(from) - 1) : 0;
    const int lastRun = looping ? TruncateToInt(to) : 0;
    for (int run = firstRun; run <= lastRun; ++run) {
        for (const Call& call : calls) {
            const double moment = run + double{call.time} / length;
            // Spans that follow one another share no moment, so a call comes once. Without
            // looping, the span that reaches 1 also takes a call at exactly 1; later spans have
            // returned above.
            if (moment >= from && (moment < to || (!looping && to >= 1))) due.push_back(&call);
        }
    }
}

float Clip::TimeAt(double runs, bool looping) const {
    // For a clip of 2 seconds, 2.25 runs give 0.5 when looping and 2 when not.
    return length * static_cast<float>(looping ? runs - std::floor(runs) : std::min(runs, 1.0));
}

void Clip::ReadMember(const std::string& node, const std::string& key, const Value& value, Reader& reader) {
    if (key.starts_with('/')) {
        if (!value.IsMap() && !value.IsNull()) return reader.Expected(value, "a node's tracks in braces");
        // "/arm" at the top becomes "arm", and "/hand" within it "arm/hand".
        const std::string path = node.empty() ? key.substr(1) : node + key;
        for (const auto& [innerKey, inner] : value.Members()) ReadMember(path, innerKey, inner, reader);
    } else if (key == "length" && node.empty()) {
        // Inside a node this key falls through to ReadTrack, which reports it.
        ReadValue(length, value, reader);
    } else if (key == "loop" && node.empty()) {
        ReadValue(loop, value, reader);
    } else if (key == "calls" || key == "events") {
        ReadCalls(node, value, key == "events", reader);
    } else if (!value.IsNull()) {
        ReadTrack(node, key, value, reader);
    }
}

void Clip::ReadCalls(const std::string& node, const Value& list, bool areEvents, Reader& reader) {
    if (!list.IsList()) return reader.Expected(list, "a list of [time name]");
    for (const Value& call : list.Items()) {
        // The first bad call ends the list; those before it are kept.
        if (!call[0].IsNumber() || !call[1].IsString()) return reader.Expected(call, "[time name argument]");
        calls.push_back({call[0].AsFloat(), node, call[1].AsString(), call[2], areEvents});
    }
}

void Clip::ReadTrack(const std::string& node, const std::string& key, const Value& value, Reader& reader) {
    Track track{.node = node};
    std::vector<std::string_view> words = Split(key, '.');
    if (const int axis = words.size() > 1 ? IndexOf(kAxisNames, words.back()) : -1; axis >= 0) {
        // "g" is at index 5 and gives axis 1, the same as "y". A bare "x" never gets here, as
        // there must be a word before the axis.
        track.axis = axis % 4;
        words.pop_back();
    }
    const std::string_view word = words.size() == 1 ? words[0] : "";
    // At most one list has the word, so the larger index is the found one: "turn" gives -1 and 1,
    // which is Rotation.
    if (const int property = std::max(IndexOf(kAbsoluteNames, word), IndexOf(kOffsetNames, word)); property >= 0) {
        track.property = static_cast<Property>(property);
        track.isOffset = Contains(kOffsetNames, word);
    } else if (words.size() == 2) {
        track.component = words[0];
        track.field = words[1];
    } else {
        return reader.Report(value, fmt::format("A clip can't drive '{}'.", key));
    }
    track.keys.Read(value, reader);
    tracks.push_back(std::move(track));
}

void Codec<Clip>::Read(Clip& clip, const Value& value, Reader& reader) {
    clip = {};
    if (!value.IsMap()) reader.Expected(value, "a clip in braces");
    for (const auto& [key, member] : value.Members()) clip.ReadMember("", key, member, reader);
    // Stable, so calls at the same time keep their written order. The last one's time is used just
    // below.
    std::ranges::stable_sort(clip.calls, {}, &Clip::Call::time);

    float lastTime = clip.calls.empty() ? 0 : clip.calls.back().time;
    for (const Clip::Track& track : clip.tracks) lastTime = std::max(lastTime, track.keys.LastTime());
    if (clip.length > 0 && lastTime > clip.length) reader.Report(value, "This clip has a key after its end.");
    // A clip with length 1 and a key at 1.5 is reported and then lasts 1.5.
    clip.length = std::max({clip.length, lastTime, kShortestClip});
    if (!clip.loop) return;
    // A loop without any extent, such as a single key at 0, would otherwise run about 16 times in
    // a frame of 0.016 s.
    if (clip.length == kShortestClip) clip.length = 1;
    // Needs the final length, so it comes last.
    for (Clip::Track& track : clip.tracks) track.keys.CloseLoop(clip.length);
}

}  // namespace Engine
