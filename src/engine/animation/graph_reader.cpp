/*
 * Turns the written form of an animator graph into its parameter and layer lists, with names
 * resolved to indices and clip pointers. Parameters are read first because states and conditions
 * look them up, and a layer lists all its states before reading any, so a transition may lead to a
 * state written further down. A clip or transition that can't be resolved is reported at the place
 * where it was written and left out.
 */
#include "engine/animation/graph_reader.h"

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

// In the order of `Condition::Test`.
constexpr std::array<std::string_view, 6> kTestSigns{"==", "!=", "<", ">", "<=", ">="};

// Cuts spaces only, not tabs. The result is a view into the same characters and must not outlive
// them.
std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

void GraphReader::ReadAll() {
    for (const auto& [name, kind] : graph.writtenParameters.Members()) ReadParameter(name, kind);
    // A graph with one clip needs no states: one is made up under the clip's name, and ReadState,
    // finding its settings empty, picks the clip by that name.
    if (graph.writtenStates.IsNull() && graph.clips.size() == 1) {
        graph.writtenStates = Value::Map();
        graph.writtenStates.Add(graph.clips.begin()->first, Value::Map());
    }
    ReadLayer(graph.writtenStates, graph.writtenAny);
    for (const auto& [name, layer] : graph.writtenLayers.Members()) {
        AllowOnly(layer, {"states", "any"});
        ReadLayer(layer["states"], layer["any"]);
    }
}

void GraphReader::ReadParameter(const std::string& name, const Value& kind) {
    constexpr std::array<std::string_view, 4> kKinds{"bool", "int", "float", "trigger"};
    if (!kind.IsBool() && !kind.IsNumber() && !Contains(kKinds, kind.AsString())) {
        Expected(kind, "bool, int, float, trigger or a first value");
    }
    // Whatever its kind, a parameter is kept as a float, `true` as 1. One of a faulty kind is
    // added all the same, so conditions that name it still find it.
    graph.parameters.push_back({name, kind.AsBool() ? 1 : kind.AsFloat(), kind.AsString() == "trigger"});
}

void GraphReader::ReadLayer(const Value& states, const Value& any) {
    Layer layer;
    for (const auto& [name, written] : states.Members()) layer.states.push_back({name});
    // State i came from member i, so one index serves both lists. The list no longer grows here,
    // which keeps the reference to the state valid.
    for (size_t i = 0; i < layer.states.size(); ++i) ReadState(layer, layer.states[i], states.Members()[i].value);
    for (const auto& [target, written] : any.Members()) ReadTransition(layer, target, written, layer.fromAnyState);
    // StateMachine begins in the first state of its layer, so a layer without states must not get
    // into the graph.
    if (!layer.states.empty()) graph.layers.push_back(std::move(layer));
}

void GraphReader::ReadState(const Layer& layer, State& state, const Value& written) {
    AllowOnly(written, {"clip", "blend", "clips", "speed", "speedBy", "to", "then"});
    state.speed = written["speed"].AsFloat(1);
    if (const Value* by = written.Find("speedBy")) state.speedParameter = ParameterNamed(by->AsString(), *by);

    if (const Value* blend = written.Find("blend")) {
        state.blendParameter = ParameterNamed(blend->AsString(), *blend);
        for (const Value& point : written["clips"].Items()) AddClip(state, point[0].AsFloat(), point[1]);
        // The state machine finds the neighbours of a blend value by binary search, which needs
        // this order.
        std::ranges::stable_sort(state.clips, {}, &AnimatorGraph::BlendPoint::at);
    } else if (const Value* clip = written.Find("clip")) {
        // A clip written as null makes a state that plays nothing, even if a clip shares its name.
        if (!clip->IsNull()) AddClip(state, 0, *clip);
    } else if (const Clip* namesake = graph.FindClip(state.name)) {
        state.clips.push_back({0, namesake});
    }

    for (const auto& [target, way] : written["to"].Members()) ReadTransition(layer, target, way, state.transitions);
    if (const Value* next = written.Find("then")) {
        // `then` is a transition without settings, so it gets the defaults of one without a
        // condition. The place is copied so that a report points at the written name.
        Value atTheEnd = Value::Map();
        atTheEnd.place = next->place;
        ReadTransition(layer, next->AsString(), atTheEnd, state.transitions);
    }
}

void GraphReader::ReadTransition(const Layer& layer, const std::string& target, const Value& written,
                                 Transitions& into) {
    if (written.IsNull()) return;
    if (!written.IsString()) AllowOnly(written, {"when", "after", "fade"});
    const Value& when = written.IsString() ? written : written["when"];
    // Without a condition a transition waits for one full run of the state; with one it may open
    // at once. A written `after` replaces either default.
    const AnimatorGraph::Transition bare{.target = layer.FindState(target),
                                         .after = written["after"].AsFloat(when.IsNull() ? 1 : 0),
                                         .fade = written["fade"].AsFloat(graph.fade)};
    if (bare.target < 0) return Report(written, fmt::format("There is no state '{}'.", target));
    if (when.IsNull()) return into.push_back(bare);

    // Each alternative becomes a transition of its own. "grounded & speed > 2 | fall" gives two to
    // the same target: one needs both `grounded` and a speed above 2, the other just `fall`.
    for (const std::string_view alternative : Split(when.AsString(), '|')) {
        AnimatorGraph::Transition transition = bare;
        for (const std::string_view text : Split(alternative, '&')) {
            const AnimatorGraph::Condition condition = ReadCondition(Trimmed(text), when);
            // An index of -1 must not get into the list, since the state machine uses it on the
            // values unchecked.
            if (condition.parameter < 0) return;
            transition.conditions.push_back(condition);
            transition.usesTrigger |= graph.parameters[condition.parameter].isTrigger;
        }
        into.push_back(std::move(transition));
    }
}

AnimatorGraph::Condition GraphReader::ReadCondition(std::string_view text, const Value& where) {
    using Test = AnimatorGraph::Condition::Test;
    constexpr std::string_view kSignCharacters = "=!<>";
    // A bare name has no sign or operand: "!grounded" tests for Equal and "grounded" for Unequal,
    // both against the operand's default.
    if (text.starts_with('!')) return {ParameterNamed(text.substr(1), where), Test::Equal};
    const size_t signStart = text.find_first_of(kSignCharacters);
    if (signStart == std::string_view::npos) return {ParameterNamed(text, where), Test::Unequal};

    // In "speed >= 0.5" the sign starts at 6 and ends before 8. ">=" is entry 5 of `kTestSigns`,
    // the rest parses as 0.5, and the part before the sign is trimmed to "speed".
    const size_t signEnd = text.find_last_of(kSignCharacters) + 1;
    const int test = IndexOf(kTestSigns, text.substr(signStart, signEnd - signStart));
    const auto operand = ParseNumber(Trimmed(text.substr(signEnd)));
    if (test < 0 || !operand) {
        Expected(where, "a condition such as \"speed > 0.1\"");
        return {-1};
    }
    return {ParameterNamed(Trimmed(text.substr(0, signStart)), where), static_cast<Test>(test),
            static_cast<float>(*operand)};
}

void GraphReader::AddClip(State& state, float at, const Value& name) {
    const Clip* clip = graph.FindClip(name.AsString());
    if (!clip) return Report(name, fmt::format("There is no clip '{}'.", name.AsString()));
    state.clips.push_back({at, clip});
}

// Gives -1 after reporting at `where`. For a blend or speed parameter the state machine takes that
// as none.
int GraphReader::ParameterNamed(std::string_view name, const Value& where) {
    const int index = graph.FindParameter(name);
    if (index < 0) Report(where, fmt::format("There is no parameter '{}'.", name));
    return index;
}

void GraphReader::AllowOnly(const Value& map, std::initializer_list<std::string_view> keys) {
    if (!map.IsMap()) Expected(map, "settings in braces");
    for (const auto& [key, value] : map.Members()) {
        if (!Contains(keys, key)) Report(value, fmt::format("'{}' means nothing here.", key));
    }
}

}  // namespace Engine
