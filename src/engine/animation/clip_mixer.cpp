/*
 * Blends clips into channels, one for each distinct target, and writes the result to the nodes.
 * Add samples a clip and sums it by weight into the open layer, EndLayer lays that sum over the
 * layers before it, and Apply writes the outcome. Callers add a layer's clips, end it, go on to
 * the next, and apply once at the end. The functions below the class deliver a clip's calls and
 * report what a clip can't find.
 */
#include "engine/animation/clip_mixer.h"

namespace Engine {
namespace {

/// `value` after the track has had its say.
Vec4 Drive(Vec4 value, const Clip::Track& track, Vec4 keyed) {
    const bool scales = track.property == Clip::Property::Scale;
    const bool turns = track.property == Clip::Property::Rotation;
    if (track.axis >= 0) {
        // The other axes must stay as they are: offsets fill them with 0, or 1 for scale, so
        // "grow.y" at 2 becomes 1, 2, 1. An absolute rotation takes 0 too, as `value` holds a
        // quaternion and not angles.
        Vec4 whole = track.isOffset || turns ? Vec4(scales ? 1 : 0) : value;
        whole[track.axis] = keyed.x;
        keyed = whole;
    }
    if (turns) {
        const Quat turn = FromEuler(Vec3(keyed));
        // Multiplied from the right, so the offset turns about the node's own axes.
        return TrackTarget::Pack(track.isOffset ? TrackTarget::Unpack(value) * turn : turn);
    }
    if (track.isOffset) keyed = scales ? value * keyed : value + keyed;
    if (track.property == Clip::Property::Position || scales) keyed.w = 0;
    return keyed;
}

bool CanReceive(const SceneObject& node, const Clip::Call& call) {
    return std::ranges::any_of(node.GetAll(),
                               [&](const Ref<Component>& each) { return each->Class().FindOperation(call.name); });
}

}  // namespace

const std::vector<int>& ClipMixer::Bind(SceneObject& root, const Clip& clip) {
    if (const auto known = std::ranges::find(bindings, &clip, &Binding::clip); known != bindings.end()) {
        return known->channels;
    }
    std::vector<int> bound;
    for (const Clip::Track& track : clip.tracks) {
        const auto target = TrackTarget::Find(root, track);
        // Clips that drive the same target share its channel; that is how they blend. A missing
        // target still adds -1, to keep the list in step with the clip's tracks.
        const auto index = target ? std::ranges::find(channels, *target, &Channel::target) - channels.begin() : -1;
        if (index == std::ssize(channels)) channels.push_back({*target});
        bound.push_back(static_cast<int>(index));
    }
    bindings.push_back({&clip, std::move(bound)});
    // Good until the next clip is bound, which may move the bindings.
    return bindings.back().channels;
}

void ClipMixer::Add(SceneObject& root, const Clip& clip, float time, float weight) {
    if (weight <= 0) return;
    const std::vector<int>& bound = Bind(root, clip);
    for (size_t i = 0; i < bound.size(); ++i) {
        if (bound[i] < 0 || !channels[bound[i]].target.Exists()) continue;
        Channel& channel = channels[bound[i]];
        // The three flags have three spans: `held` until the target is let go, `driven` for the
        // frame, `sampled` for this call. Rest is read only on taking hold, since later the node
        // shows a driven value.
        if (!std::exchange(channel.held, true)) channel.rest = channel.target.Read();
        if (!std::exchange(channel.driven, true)) channel.below = channel.rest;
        if (!std::exchange(channel.sampled, true)) channel.sample = channel.rest;
        // Builds on the sample so far, so "position.x" and "position.y" of one clip both count.
        channel.sample = Drive(channel.sample, clip.tracks[i], clip.tracks[i].keys.At(time, clip.length));
    }
    for (Channel& channel : channels) {
        if (!std::exchange(channel.sampled, false)) continue;
        const Vec4 soFar = channel.weight > 0 ? channel.sum : channel.below;
        // A quaternion and its negative are the same rotation, but summed with opposite signs they
        // would cancel out.
        const bool longWayRound = channel.target.IsRotation() && dot(channel.sample, soFar) < 0;
        channel.sum += channel.sample * (longWayRound ? -weight : weight);
        channel.weight += weight;
    }
}

void ClipMixer::EndLayer() {
    for (Channel& channel : channels) {
        if (channel.weight == 0) continue;
        // A sample of 8 at weight 0.25 over 4 gives 2 + 3 = 5. The max keeps weights that add up
        // to slightly over 1 from subtracting.
        channel.below = channel.sum + channel.below * std::max(0.0f, 1 - channel.weight);
        // A weighted sum of unit quaternions is shorter than 1.
        if (channel.target.IsRotation()) channel.below = Normalized(channel.below);
        channel.sum = Vec4(0);
        channel.weight = 0;
    }
}

void ClipMixer::Apply() {
    // Closes a layer that is still open; after an EndLayer all weights are 0 and it does nothing.
    EndLayer();
    // By index and on copies: a write may run hooks that play another clip here.
    for (size_t i = 0; i < channels.size(); ++i) {
        Channel& channel = channels[i];
        if (!channel.held) continue;
        // A channel that nothing drove in this frame is written once more, with its rest value,
        // and then skipped until a clip takes it again.
        channel.held = std::exchange(channel.driven, false);
        const TrackTarget target = channel.target;
        if (target.Exists()) target.Write(channel.held ? channel.below : channel.rest);
    }
}

void Deliver(SceneObject& root, const Clip::Call& call) {
    if (const Ref<SceneObject> node = FindNode(root, call.node); node && !call.isEvent) {
        node->Send(call.name, call.argument);
    }
}

void CheckTracks(SceneObject& root, const Clip& clip, std::string_view clipName, std::vector<std::string>& faults) {
    for (const Clip::Track& track : clip.tracks) {
        if (!FindNode(root, track.node)) {
            // Several tracks may name the same missing node, and one sentence is enough.
            AddUnique(faults, fmt::format("Clip '{}' finds no node '{}' in '{}'.", clipName, track.node, root.name));
        } else if (!TrackTarget::Find(root, track)) {
            faults.push_back(fmt::format("Clip '{}' can't drive {}.{} of '{}/{}'.", clipName, track.component,
                                         track.field, root.name, track.node));
        }
    }
}

void CheckCalls(SceneObject& root, const Clip& clip, std::string_view clipName, std::vector<std::string>& faults) {
    for (const Clip::Call& call : clip.calls) {
        const Ref<SceneObject> node = FindNode(root, call.node);
        // Events go to subscribers, so they need neither a node nor an operation.
        if (call.isEvent || (node && CanReceive(*node, call))) continue;
        faults.push_back(
            fmt::format("Clip '{}' finds no operation '{}' on '{}/{}'.", clipName, call.name, root.name, call.node));
    }
}

}  // namespace Engine
