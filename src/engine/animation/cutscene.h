#pragma once

#include "engine/animation/clip_mixer.h"

namespace Engine {

/// Plays one clip over its children. A group is a child that marks where an actor stands: the actor follows the mark
/// and gets the calls made on it.
class Cutscene : public Component {
public:
    static inline Event<Ref<Cutscene>> onAnyStarted;
    static inline Event<Ref<Cutscene>> onAnyStopped;

    /// Active only while the cutscene plays. Its children carry the cameras.
    Ref<SceneObject> directorCamera;

    static void Describe(Description<Cutscene>& cutscene);

    /// From the beginning; nothing if it is playing. It stops by itself at the clip's end.
    void Play();
    /// The copies made of template actors go, and what the clip drove goes back to rest.
    void Stop();
    void Rewind() { runs = 0; }
    bool IsPlaying() const { return playing; }

    /// For the next playing. A template is copied; a live object is moved. An unknown group is passed over.
    void SetActor(std::string_view group, Ref<SceneObject> actor);
    /// The actors on stage, in the order of their groups; none unless it is playing.
    std::vector<Ref<SceneObject>> AffectedActors() const;

    void OnCreate() override;
    void OnAnimate() override;
    void OnDisable() override { Stop(); }
    void CheckContent(std::vector<std::string>& faults) const override;

private:
    struct Group {
        std::string name;
        Ref<SceneObject> actor;
        Ref<SceneObject> mark;
        Ref<SceneObject> onStage;
        bool isCopy = false;

        static void Describe(Description<Group>& group);
    };

    void ShowPose();
    void Cue(const Clip::Call& call);

    Clip clip;
    std::vector<Group> groups;
    ClipMixer mixer;
    double runs = 0;
    bool playing = false;
};

}  // namespace Engine
