#pragma once

#include "engine/animation/state_machine.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays an `.animator` file's states on its object and the nodes below. Disabling it pauses it; deactivating the
/// object resets its states and parameters. An unknown name is logged once; an empty one is passed over.
class Animator : public Component {
public:
    float speed = 1;
    bool realTime = false;  ///< Goes on at time scale 0.

    static void Describe(Description<Animator>& animator);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// It stays set until a transition uses it.
    void SetTrigger(const std::string& name) { SetBool(name, true); }
    void ResetTrigger(const std::string& name) { SetBool(name, false); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return graph && graph->FindParameter(name) >= 0; }

    /// Starts the state anew, on whichever layers have it.
    void Play(const std::string& state) { CrossFadeTo(state, 0); }
    /// `startAt` is in runs of the state's clip.
    void CrossFadeTo(std::string_view state, float seconds, float startAt = 0);
    /// During a cross-fade, the state that fades in. Empty if there is no such layer.
    std::string_view CurrentState(int layer = 0) const;
    /// Seconds; 0 for an unknown clip.
    float ClipLength(std::string_view clip) const;

    /// Another graph starts from its first states and values.
    void SetGraph(Asset<AnimatorGraph> value);

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void CheckContent(std::vector<std::string>& faults) const override;

private:
    /// For content: `{ moveSpeed: 3  holding: true }`.
    void SetParameters(const Value& named);
    void Prepare();
    void Reset();
    void ShowPose();
    void ReportUnknown(std::string_view kind, std::string_view name) const;

    Asset<AnimatorGraph> graph;
    std::vector<float> values;
    std::vector<StateMachine> layers;
    ClipMixer mixer;
    std::vector<Asset<AnimatorGraph>> formerGraphs;  ///< The mixer knows their clips.
    mutable std::vector<std::string> reported;
    bool prepared = false;
    bool resting = false;
};

/// A field for an animator that may be missing: `animator.SetTrigger("open")` then does nothing.
class AnimatorRef : public Ref<Animator> {
public:
    using Ref::Ref;
    AnimatorRef() = default;
    AnimatorRef(Ref<Animator> animator) : Ref(animator) {}

    void SetBool(std::string_view name, bool value) const { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) const { SetFloat(name, static_cast<float>(value)); }
    void SetTrigger(std::string_view name) const { SetBool(name, true); }
    void ResetTrigger(std::string_view name) const { SetBool(name, false); }
    void SetFloat(std::string_view name, float value) const {
        if (*this) Get()->SetFloat(name, value);
    }
    void SetSpeed(float speed) const {
        if (*this) Get()->speed = speed;
    }
    void Play(const std::string& state) const {
        if (*this) Get()->Play(state);
    }
    bool GetBool(std::string_view name) const { return *this && Get()->GetBool(name); }
};

template <>
struct Codec<AnimatorRef> : Codec<Ref<Animator>> {};

}  // namespace Engine
