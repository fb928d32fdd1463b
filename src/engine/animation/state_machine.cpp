/*
 * Runs one layer of an animator graph: it picks the state, moves its time on and hands the
 * weighted clips to the mixer. Graph and layer are only read; what changes is in `motions`, whose
 * newest entry is the current state while older ones may still fade out. Parameter values come in
 * with the calls, indexed as in the graph. Time counts in runs of a state, the unit of a
 * transition's `after`.
 */
#include "engine/animation/state_machine.h"

namespace Engine {
namespace {

using State = AnimatorGraph::State;

/// The two clips of a state that play now; one may stand for both.
struct ClipPair {
    const Clip* low;
    const Clip* high;
    float share = 0;  ///< Of `high`.

    // Both clips share one run, so they stay in step: lengths of 1 and 0.6 seconds at a share of
    // 0.5 make a run of 0.8.
    float Length() const { return Lerp(low->length, high->length, share); }
    const Clip& Stronger() const { return share > 0.5f ? *high : *low; }
};

// The state must have a clip, as the search result is followed without a check. Outside the range
// of the points the nearest clip plays alone.
ClipPair ClipsOf(const State& state, const std::vector<float>& values) {
    const float at = state.blendParameter < 0 ? 0 : values[state.blendParameter];
    const auto high = std::ranges::upper_bound(state.clips, at, {}, &AnimatorGraph::BlendPoint::at);
    if (high == state.clips.begin()) return {high->clip, high->clip};
    const auto low = high - 1;
    if (high == state.clips.end()) return {low->clip, low->clip};
    // Points at 0 and 2 with a value of 0.5 give a share of 0.25. The search puts `low` at or
    // below the value and `high` above it, so the two are never at the same place.
    return {low->clip, high->clip, InverseLerp(low->at, high->at, at)};
}

/// An empty state counts seconds.
float RunsPerSecond(const State& state, const std::vector<float>& values) {
    // The parameter multiplies the written speed. A negative product counts as 0, so a state can
    // stand still but not run backwards.
    const float speed = std::max(0.0f, state.speed * (state.speedParameter < 0 ? 1 : values[state.speedParameter]));
    return state.clips.empty() ? speed : speed / ClipsOf(state, values).Length();
}

}  // namespace

StateMachine::StateMachine(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer)
    : graph(&graph), layer(&layer) {
    // Needs a layer with at least one state, which GraphReader sees to.
    motions.Begin({&layer.states.front()}, 0);
}

bool StateMachine::Play(std::string_view state, float fade, float startRuns) {
    const int index = layer->FindState(state);
    if (index >= 0) motions.Begin({&layer->states[index], startRuns}, fade);
    return index >= 0;
}

bool StateMachine::IsOpen(const AnimatorGraph::Transition& transition, const std::vector<float>& values) const {
    // A transition without conditions opens by time alone.
    return motions.Newest().runs >= transition.after &&
           std::ranges::all_of(transition.conditions,
                               [&](const auto& condition) { return condition.Holds(values[condition.parameter]); });
}

bool StateMachine::TakeTransition(const std::vector<float>& values, std::vector<int>& used) {
    const auto take = [&](const AnimatorGraph::Transition& transition) {
        for (const AnimatorGraph::Condition& condition : transition.conditions) {
            // Triggers are only listed here, not reset: `values` is const and belongs to the
            // caller.
            if (graph->Parameters()[condition.parameter].isTrigger) used.push_back(condition.parameter);
        }
        motions.Begin({&layer->states[transition.target]}, transition.fade);
        return true;
    };
    for (const AnimatorGraph::Transition& transition : layer->fromAnyState) {
        if (!IsOpen(transition, values)) continue;
        // A trigger may start the current state afresh. A condition that merely goes on holding
        // may not, or the state would restart every frame.
        if (transition.usesTrigger || &layer->states[transition.target] != &Current()) return take(transition);
        // Staying outranks the later ones, or two that hold at once would take turns every frame.
        break;
    }
    // Reached after the `break` above too: the state's own transitions still get their turn.
    for (const AnimatorGraph::Transition& transition : Current().transitions) {
        if (IsOpen(transition, values)) return take(transition);
    }
    return false;
}

void StateMachine::Advance(float seconds, const std::vector<float>& values, std::vector<const Clip::Call*>& due) {
    const double before = motions.Newest().runs;
    motions.Advance(seconds);
    // States that are fading out keep running as well, each at its own speed.
    motions.ForEach([&](Motion& motion, float) { motion.runs += seconds * RunsPerSecond(*motion.state, values); });
    if (Current().clips.empty()) return;
    // Only the current state makes calls, and of its two clips only the stronger, so a blend does
    // not make the calls of both.
    const Clip& clip = ClipsOf(Current(), values).Stronger();
    clip.CollectCalls(before, motions.Newest().runs, clip.loop, due);
}

void StateMachine::AddTo(ClipMixer& mixer, SceneObject& root, const std::vector<float>& values) {
    motions.ForEach([&](const Motion& motion, float weight) {
        if (motion.state->clips.empty()) return;
        const auto [low, high, share] = ClipsOf(*motion.state, values);
        mixer.Add(root, *low, low->TimeAt(motion.runs, low->loop), weight * (1 - share));
        mixer.Add(root, *high, high->TimeAt(motion.runs, high->loop), weight * share);
    });
    mixer.EndLayer();
}

bool StateMachine::IsSettled() const {
    const double runs = motions.Newest().runs;
    // A looping clip moves for good, any other until its first run ends. Conditions are left out,
    // because they change with the values and not with time.
    const auto moves = [&](const AnimatorGraph::BlendPoint& point) { return point.clip->loop || runs < 1; };
    const auto waits = [&](const AnimatorGraph::Transition& transition) { return runs < transition.after; };
    return !motions.IsFading() && std::ranges::none_of(Current().clips, moves) &&
           std::ranges::none_of(Current().transitions, waits) && std::ranges::none_of(layer->fromAnyState, waits);
}

}  // namespace Engine
