/*
 * Works directly on the graph it is given: ReadAll takes the written parts stored there and fills
 * the same graph's parameters and layers.
 */
#pragma once

#include "engine/animation/animator_graph.h"

namespace Engine {

/// Turns the parameters, states and transitions of an animator, as written, into indices and pointers.
class GraphReader : public Reader {
public:
    explicit GraphReader(AnimatorGraph& graph) : graph(graph) {}

    // The graph's clips must be in place by now, as states look them up. Results are appended, so
    // a second call would double them.
    void ReadAll();

private:
    using Layer = AnimatorGraph::Layer;
    using State = AnimatorGraph::State;
    using Transitions = std::vector<AnimatorGraph::Transition>;

    void ReadParameter(const std::string& name, const Value& kind);
    void ReadLayer(const Value& states, const Value& any);
    void ReadState(const Layer& layer, State& state, const Value& written);
    void ReadTransition(const Layer& layer, const std::string& target, const Value& written, Transitions& into);
    AnimatorGraph::Condition ReadCondition(std::string_view text, const Value& where);
    void AddClip(State& state, float at, const Value& name);
    int ParameterNamed(std::string_view name, const Value& where);
    void AllowOnly(const Value& map, std::initializer_list<std::string_view> keys);

    // Not owned; the graph must outlive the reader.
    AnimatorGraph& graph;
};

}  // namespace Engine
