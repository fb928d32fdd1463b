#pragma once

#include <vector>

#include "engine/animation/track_target.h"

namespace Engine {

/// Blends clips in layers and writes the outcome to the nodes below one object. A value rests at what it was when a
/// clip took hold of it, and goes back there when the last clip lets go. Clips must outlast the mixer.
class ClipMixer {
public:
    /// The weights of a layer add up to 1 at most; the remainder shows what lies below.
    void Add(SceneObject& root, const Clip& clip, float time, float weight);
    void EndLayer();
    void Apply();

private:
    struct Channel {
        TrackTarget target;
        Vec4 rest{0};
        Vec4 below{0};   ///< After the layers that have ended.
        Vec4 sample{0};  ///< Of the clip being added.
        Vec4 sum{0};     ///< Of the open layer.
        float weight = 0;
        bool sampled = false;
        bool driven = false;  ///< In this frame.
        bool held = false;    ///< It may be away from its rest.
    };

    struct Binding {
        const Clip* clip;
        std::vector<int> channels;  ///< For each track; -1 where its target is missing.
    };

    const std::vector<int>& Bind(SceneObject& root, const Clip& clip);

    std::vector<Channel> channels;
    std::vector<Binding> bindings;
};

/// Makes the call on the components of its node.
void Deliver(SceneObject& root, const Clip::Call& call);
/// Adds a sentence for each track of the clip that finds nothing below `root`.
void CheckTracks(SceneObject& root, const Clip& clip, std::string_view clipName, std::vector<std::string>& faults);
/// The same for its calls.
void CheckCalls(SceneObject& root, const Clip& clip, std::string_view clipName, std::vector<std::string>& faults);

}  // namespace Engine
