#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/base/description.h"
#include "engine/scene/asset.h"

namespace Engine {

/// What an `.animator` file holds: clips, parameters, and layers of states. See docs/animation.md.
class AnimatorGraph : public Resource {
public:
    static constexpr std::string_view kFolder = "animators";

    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater, AtMost, AtLeast };

        int parameter = 0;
        Test test = Test::Unequal;
        float operand = 0;

        bool Holds(float value) const;
    };

    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        float after = 0;  ///< In runs of the state's clip.
        float fade = 0;   ///< Seconds.
        bool usesTrigger = false;
    };

    struct BlendPoint {
        float at;
        const Clip* clip;
    };

    struct State {
        std::string name;
        std::vector<BlendPoint> clips;  ///< Rising; none in an empty state.
        int blendParameter = -1;
        int speedParameter = -1;
        float speed = 1;
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::vector<State> states;  ///< It starts in the first.
        std::vector<Transition> fromAnyState;

        int FindState(std::string_view stateName) const;
    };

    AnimatorGraph() = default;
    AnimatorGraph(const AnimatorGraph&) = delete;  // Its states point at its clips.

    static void Describe(Description<AnimatorGraph>& graph);
    void OnLoaded() override;

    const std::map<std::string, Clip, std::less<>>& Clips() const { return clips; }
    /// Adds a sentence for each track or call of a clip that finds nothing below `root`.
    void CheckClips(SceneObject& root, std::vector<std::string>& faults) const;
    const Clip* FindClip(std::string_view clipName) const;
    const std::vector<Parameter>& Parameters() const { return parameters; }
    int FindParameter(std::string_view parameterName) const;
    const std::vector<Layer>& Layers() const { return layers; }

private:
    friend class GraphReader;

    std::map<std::string, Clip, std::less<>> clips;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    float fade = 0.1f;  ///< Of transitions that name none.
    // As written; they name one another, so they are read when all are there.
    Value writtenParameters;
    Value writtenStates;
    Value writtenAny;
    Value writtenLayers;
};

}  // namespace Engine
