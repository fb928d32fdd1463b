#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_mixer.h"
#include "engine/animation/cross_fade.h"

namespace Engine {

/// One layer of an animator as it runs. `values` are the animator's parameters.
class StateMachine {
public:
    StateMachine(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer);

    /// False if the layer has no such state.
    bool Play(std::string_view state, float fade, float startRuns);
    /// Takes the first transition that is open, if any, and adds the triggers that it needed to `used`.
    bool TakeTransition(const std::vector<float>& values, std::vector<int>& used);
    void Advance(float seconds, const std::vector<float>& values, std::vector<const Clip::Call*>& due);
    void AddTo(ClipMixer& mixer, SceneObject& root, const std::vector<float>& values);

    const AnimatorGraph::State& Current() const { return *motions.Newest().state; }
    /// Time alone can change nothing any more.
    bool IsSettled() const;

private:
    struct Motion {
        const AnimatorGraph::State* state;
        double runs = 0;
    };

    bool IsOpen(const AnimatorGraph::Transition& transition, const std::vector<float>& values) const;

    const AnimatorGraph* graph;
    const AnimatorGraph::Layer* layer;
    CrossFade<Motion> motions;
};

}  // namespace Engine
