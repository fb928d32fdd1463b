/*
 * Plays one clip over the object's children and keeps each staged actor on its mark meanwhile.
 * Play fills `onStage`, OnAnimate moves the time on, shows the pose and then hands out the calls
 * that fell due, and Stop empties the stage again. Time is kept in `runs`, counted in lengths of
 * the clip, so 1 is its end whatever the length in seconds.
 */
#include "engine/animation/cutscene.h"

namespace Engine {

void Cutscene::Group::Describe(Description<Group>& group) {
    group.Field("name", &Group::name);
    group.Field("actor", &Group::actor);
}

void Cutscene::Describe(Description<Cutscene>& cutscene) {
    cutscene.Field("clip", &Cutscene::clip);
    cutscene.Field("groups", &Cutscene::groups);
    cutscene.Field("directorCamera", &Cutscene::directorCamera);
    cutscene.Operation("Play", &Cutscene::Play);
    cutscene.Operation("Stop", &Cutscene::Stop);
    cutscene.Operation("Rewind", &Cutscene::Rewind);
}

void Cutscene::OnCreate() {
    if (directorCamera) directorCamera->SetActive(false);
}

void Cutscene::SetActor(std::string_view group, Ref<SceneObject> actor) {
    const auto found = std::ranges::find(groups, group, &Group::name);
    if (found != groups.end()) found->actor = actor;
}

std::vector<Ref<SceneObject>> Cutscene::AffectedActors() const {
    std::vector<Ref<SceneObject>> actors;
    for (const Group& group : groups) {
        if (group.onStage) AddUnique(actors, group.onStage);
    }
    return actors;
}

void Cutscene::Play() {
    if (playing || !IsActiveAndEnabled()) return;
    playing = true;
    Rewind();
    for (Group& group : groups) {
        group.mark = FindNode(Object(), group.name);
        // A group passed over here keeps the null `onStage` that Stop left, and the later loops
        // test for that.
        if (!group.mark || !group.actor) continue;
        // Noted at the start, as SetActor may change `actor` during the playing and Stop must
        // destroy only copies.
        group.isCopy = group.actor->IsTemplate();
        group.onStage = group.isCopy ? Instantiate(group.actor, {.parent = group.mark}) : group.actor;
    }
    if (directorCamera) directorCamera->SetActive(true);
    // Puts the actors on their marks before the listeners of `onAnyStarted` look at them.
    ShowPose();
    onAnyStarted.Raise(this);
}

void Cutscene::Stop() {
    // The flag falls first, so a Stop that comes in again through OnDisable or a listener returns
    // at once.
    if (!std::exchange(playing, false)) return;
    for (Group& group : groups) {
        const Ref<SceneObject> actor = std::exchange(group.onStage, nullptr);
        if (!actor || !group.isCopy) continue;
        actor->SetActive(false);
        actor->Destroy();
    }
    mixer.Apply();
    if (directorCamera) directorCamera->SetActive(false);
    onAnyStopped.Raise(this);
}

void Cutscene::OnAnimate() {
    if (!playing) return;
    // A frame after the end, so that late hooks have seen the last pose.
    if (runs >= 1 || clip.length == 0) return Stop();
    // A frame of 0.1 seconds in a clip of 4 adds 0.025. The line above has ruled out a length of
    // 0.
    const double before = std::exchange(runs, runs + Time().Delta() / clip.length);
    std::vector<const Clip::Call*> due;
    clip.CollectCalls(before, runs, false, due);
    ShowPose();
    for (const Clip::Call* call : due) Cue(*call);
}

void Cutscene::ShowPose() {
    mixer.Add(Object(), clip, clip.TimeAt(runs, false), 1);
    // The marks are children that the clip may move, so the pose must be applied before their
    // positions are read.
    mixer.Apply();
    for (const Group& group : groups) {
        if (group.onStage && group.mark) group.onStage->SetPose(group.mark->Position(), group.mark->Rotation());
    }
}

void Cutscene::Cue(const Clip::Call& call) {
    Deliver(Object(), call);
    const auto group = std::ranges::find(groups, call.node, &Group::name);
    if (group != groups.end() && group->onStage) group->onStage->Send(call.name, call.argument);
}

void Cutscene::CheckContent(std::vector<std::string>& faults) const {
    // Who will get an actor's cues is not known yet.
    Clip withoutCues = clip;
    for (const Group& group : groups) {
        if (!FindNode(Object(), group.name)) faults.push_back(fmt::format("Group '{}' has no mark.", group.name));
        std::erase_if(withoutCues.calls, [&](const Clip::Call& call) { return call.node == group.name; });
    }
    CheckTracks(Object(), clip, Name(), faults);
    CheckCalls(Object(), withoutCues, Name(), faults);
}

}  // namespace Engine

template class Registered<Engine::Cutscene>;
