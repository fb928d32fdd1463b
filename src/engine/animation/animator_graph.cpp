/*
 * Loads a graph and finds its parts by name. Describe lets the file's fields land in `clips`,
 * `fade` and the raw `written` values; OnLoaded then has GraphReader turn those into parameters
 * and layers. At run time names become indices, or pointers to clips, through the lookups here.
 */
#include "engine/animation/animator_graph.h"

#include "engine/animation/clip_mixer.h"
#include "engine/animation/graph_reader.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

template <class Entry>
int IndexNamed(const std::vector<Entry>& entries, std::string_view name) {
    // The first match wins: among idle, walk and run, "run" gives 2 and "jump" gives -1.
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace

bool AnimatorGraph::Condition::Holds(float value) const {
    switch (test) {
        // Compared exactly, which suits bools and triggers, as they are stored as 0 or 1.
        case Test::Equal: return value == operand;
        case Test::Unequal: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
        case Test::AtMost: return value <= operand;
        case Test::AtLeast: return value >= operand;
    }
    return false;
}

int AnimatorGraph::Layer::FindState(std::string_view stateName) const {
    return IndexNamed(states, stateName);
}

void AnimatorGraph::CheckClips(SceneObject& root, std::vector<std::string>& faults) const {
    for (const auto& [name, clip] : clips) {
        CheckTracks(root, clip, name, faults);
        CheckCalls(root, clip, name, faults);
    }
}

void AnimatorGraph::Describe(Description<AnimatorGraph>& graph) {
    graph.Field("clips", &AnimatorGraph::clips);
    graph.Field("fade", &AnimatorGraph::fade);
    graph.Field("parameters", &AnimatorGraph::writtenParameters);
    graph.Field("states", &AnimatorGraph::writtenStates);
    graph.Field("any", &AnimatorGraph::writtenAny);
    graph.Field("layers", &AnimatorGraph::writtenLayers);
}

void AnimatorGraph::OnLoaded() {
    GraphReader reader(*this);
    reader.ReadAll();
    // Problems are only logged; what could be read stays in use.
    for (const std::string& problem : reader.problems) Log::Error("{}", problem);
}

const Clip* AnimatorGraph::FindClip(std::string_view clipName) const {
    const auto found = clips.find(clipName);
    // Map entries don't move, so the pointer holds for as long as the entry exists.
    return found == clips.end() ? nullptr : &found->second;
}

int AnimatorGraph::FindParameter(std::string_view parameterName) const {
    return IndexNamed(parameters, parameterName);
}

}  // namespace Engine

template class Registered<Engine::AnimatorGraph>;
