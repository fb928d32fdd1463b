/*
 * Runs a graph of states on one object. In each frame OnAnimate lets the layers take transitions,
 * moves them on in time, writes the blended pose through the mixer and then delivers the calls
 * that came due. `values` holds the parameters as floats, at the indices that the graph's
 * FindParameter gives. Prepare builds `values` and `layers` on first need and Reset throws them
 * away, so the const getters answer from the graph in between. `resting` skips frames in which
 * nothing can change; whatever alters a state or parameter must clear it.
 */
#include "engine/animation/animator.h"

namespace Engine {

void Animator::Describe(Description<Animator>& animator) {
    animator.Field("graph", &Animator::graph);
    animator.Field("speed", &Animator::speed);
    animator.Field("realTime", &Animator::realTime);
    animator.Operation("SetTrigger", &Animator::SetTrigger);
    animator.Operation("ResetTrigger", &Animator::ResetTrigger);
    animator.Operation("SetParameters", &Animator::SetParameters);
    animator.Operation("PlayState", &Animator::Play);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!graph) return;
    const int index = graph->FindParameter(name);
    if (index < 0) return ReportUnknown("parameter", name);
    Prepare();
    // Setting the value it already has doesn't wake a resting animator, as the conditions would
    // see the same numbers.
    if (std::exchange(values[index], value) != value) resting = false;
}

float Animator::GetFloat(std::string_view name) const {
    if (!graph) return 0;
    const int index = graph->FindParameter(name);
    if (index >= 0) return prepared ? values[index] : graph->Parameters()[index].initial;
    ReportUnknown("parameter", name);
    return 0;
}

void Animator::SetParameters(const Value& named) {
    for (const auto& [name, value] : named.Members()) SetFloat(name, value.AsBool() ? 1 : value.AsFloat());
}

void Animator::CrossFadeTo(std::string_view state, float seconds, float startAt) {
    if (!graph) return;
    Prepare();
    bool found = false;
    // `|=` doesn't stop at the first hit, so each layer that has the state starts it.
    for (StateMachine& layer : layers) found |= layer.Play(state, seconds, startAt);
    if (!found) ReportUnknown("state", state);
    resting = false;
}

std::string_view Animator::CurrentState(int layer) const {
    if (!graph || !HasIndex(graph->Layers(), layer)) return {};
    return prepared ? layers[layer].Current().name : graph->Layers()[layer].states.front().name;
}

float Animator::ClipLength(std::string_view clip) const {
    const Clip* found = graph ? graph->FindClip(clip) : nullptr;
    if (graph && !found) ReportUnknown("clip", clip);
    return found ? found->length : 0;
}

void Animator::SetGraph(Asset<AnimatorGraph> value) {
    if (value == graph) return;
    // Must come before the move: the mixer finds its bindings by clip address, and a new clip at a
    // freed address would get the old one's channels.
    AddUnique(formerGraphs, graph);
    graph = std::move(value);
    Reset();
}

void Animator::Prepare() {
    // A second run would append the parameters and layers again.
    if (prepared || !graph) return;
    prepared = true;
    for (const AnimatorGraph::Parameter& parameter : graph->Parameters()) values.push_back(parameter.initial);
    for (const AnimatorGraph::Layer& layer : graph->Layers()) layers.emplace_back(*graph, layer);
}

void Animator::Reset() {
    values.clear();
    layers.clear();
    prepared = false;
    resting = false;
}

void Animator::OnEnable() {
    // Or something that pops up would be drawn once at its full size.
    Prepare();
    ShowPose();
}

void Animator::OnDisable() {
    if (!Object().IsActive()) Reset();
}

void Animator::OnAnimate() {
    if (resting) return;
    Prepare();
    const float seconds = std::max(0.0f, speed) * (realTime ? Time().RealDelta() : Time().Delta());
    std::vector<int> usedTriggers;
    std::vector<const Clip::Call*> due;
    // Assumed until a layer objects, by taking a transition or by not being settled.
    resting = true;
    for (StateMachine& layer : layers) {
        const bool changed = layer.TakeTransition(values, usedTriggers);
        resting &= !changed && layer.IsSettled();
        layer.Advance(seconds, values, due);
    }
    // Only now, so that one trigger can move several layers.
    for (const int trigger : usedTriggers) values[trigger] = 0;
    ShowPose();
    // Outside the loop over `layers`, since a call may play another state or set a graph and so
    // empty that list. `due` points into the graph's clips instead.
    for (const Clip::Call* call : due) Deliver(Object(), *call);
}

void Animator::ShowPose() {
    // Without a graph there are no layers, and Apply alone then puts the nodes back to rest.
    for (StateMachine& layer : layers) layer.AddTo(mixer, Object(), values);
    mixer.Apply();
}

void Animator::ReportUnknown(std::string_view kind, std::string_view name) const {
    if (name.empty() || !AddUnique(reported, std::string(name))) return;
    // Reads the graph's name, so callers check `graph` first.
    Log::Error(*this, "Animator '{}' has no {} '{}'.", graph->name, kind, name);
}

void Animator::CheckContent(std::vector<std::string>& faults) const {
    if (graph) graph->CheckClips(Object(), faults);
}

}  // namespace Engine

template class Registered<Engine::Animator>;
