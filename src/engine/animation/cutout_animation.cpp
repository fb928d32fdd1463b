/*
 * Plays clips on numbered tracks, each with a cross-fade and a queue of what comes next. OnAnimate
 * advances the tracks, which may start queued clips, then shows the pose and last hands out the
 * events and calls that came due. Each track is one layer of the mixer. `resting` stops the work
 * once no track has anything left to do, so each method that changes the tracks clears it.
 */
#include "engine/animation/cutout_animation.h"

namespace Engine {

void CutoutAnimation::Describe(Description<CutoutAnimation>& cutout) {
    cutout.Field("graph", &CutoutAnimation::graph);
    cutout.Field("timeScale", &CutoutAnimation::timeScale);
    cutout.Field("realTime", &CutoutAnimation::realTime);
    cutout.Field("fade", &CutoutAnimation::fade);
    cutout.Field("startingClip", &CutoutAnimation::startingClip);
}

void CutoutAnimation::OnCreate() {
    const Clip* clip = graph ? graph->FindClip(startingClip) : nullptr;
    // Leaves alone what was already set before this ran.
    if (clip && tracks.empty()) SetAnimation(0, startingClip, clip->loop);
}

std::optional<CutoutAnimation::Entry> CutoutAnimation::EntryFor(std::string_view clip, bool loop) const {
    if (graph && graph->FindClip(clip)) {
        const auto& [name, found] = *graph->Clips().find(clip);
        return Entry{name, &found, loop};
    }
    Log::Error(*this, "There is no clip '{}'.", clip);
    return std::nullopt;
}

void CutoutAnimation::SetAnimation(int track, std::string_view clip, bool loop) {
    const auto entry = EntryFor(clip, loop);
    if (!entry) return;
    Track& target = tracks[track];
    target.queue.clear();
    // The first clip on a track shows at once, as there is nothing to fade from.
    target.playing.Begin(*entry, target.playing.IsEmpty() ? 0 : fade);
    resting = false;
    // One that has only just been switched on would be drawn once in its rest pose.
    if (IsActiveAndEnabled()) ShowPose();
}

void CutoutAnimation::QueueAnimation(int track, std::string_view clip, bool loop, float delay) {
    if (!tracks.contains(track) && delay <= 0) return SetAnimation(track, clip, loop);
    auto entry = EntryFor(clip, loop);
    if (!entry) return;
    entry->delay = delay;
    // An entry without a clip keeps the track waiting, and its time counts up to the delay.
    if (!tracks.contains(track)) tracks[track].playing.Begin({}, 0);
    tracks[track].queue.push_back(*entry);
    resting = false;
}

void CutoutAnimation::ClearTracks() {
    tracks.clear();
    resting = false;
}

std::string_view CutoutAnimation::CurrentAnimation(int track) const {
    return tracks.contains(track) ? tracks.at(track).playing.Newest().name : "";
}

bool CutoutAnimation::Advance(Track& track, float seconds, std::vector<const Clip::Call*>& due) const {
    // Read before time moves on: the calls that are due lie between this and the new time.
    const double before = track.playing.Newest().time;
    track.playing.Advance(seconds);
    // Entries that are fading out keep moving too.
    track.playing.ForEach([&](Entry& entry, float) { entry.time += seconds; });
    const Entry now = track.playing.Newest();
    const double length = now.clip ? now.clip->length : 0;
    if (now.clip) now.clip->CollectCalls(before / length, now.time / length, now.loop, due);
    // Tells whether the track needs further frames. A clip that has ended still does while it
    // fades in.
    if (track.queue.empty()) return now.loop || now.time < length || track.playing.IsFading();

    const Entry next = track.queue.front();
    // Worked out from the time before this step. With a length of 2, going from 3.9 to 4.1 gives
    // 4, which has been passed; from 4.1 it would give 6 and the change would never come.
    const double endOfRun = now.loop ? (std::floor(before / length) + 1) * length : length;
    // A delay counts from the start of the current clip and replaces the wait for its end.
    if (now.time >= (next.delay > 0 ? next.delay : endOfRun)) {
        track.playing.Begin(next, now.clip ? fade : 0);
        track.queue.pop_front();
    }
    return true;
}

void CutoutAnimation::OnAnimate() {
    if (resting) return;
    const float seconds = std::max(0.0f, timeScale) * (realTime ? Time().RealDelta() : Time().Delta());
    std::vector<const Clip::Call*> due;
    resting = true;
    // Advance runs for each track, as `&=` doesn't stop early.
    for (auto& [number, track] : tracks) resting &= !Advance(track, seconds, due);
    ShowPose();
    // After the loop over `tracks`, which a handler may change by playing or clearing. `resting`
    // is already set, so a handler can still clear it.
    for (const Clip::Call* call : due) {
        if (call->isEvent) onEvent.Raise(call->name);
        Deliver(Object(), *call);
    }
}

void CutoutAnimation::ShowPose() {
    for (auto& [number, track] : tracks) {
        track.playing.ForEach([&](const Entry& entry, float weight) {
            // Its share of the weight goes unused, so what lies below shows through.
            if (!entry.clip) return;
            mixer.Add(Object(), *entry.clip, entry.clip->TimeAt(entry.time / entry.clip->length, entry.loop), weight);
        });
        mixer.EndLayer();
    }
    // Also puts nodes back to rest that no track drives any more, as after ClearTracks.
    mixer.Apply();
}

void CutoutAnimation::CheckContent(std::vector<std::string>& faults) const {
    if (!graph) return;
    // An empty name means that nothing starts by itself, which is no fault.
    if (!startingClip.empty() && !graph->FindClip(startingClip)) {
        faults.push_back(fmt::format("There is no clip '{}'.", startingClip));
    }
    graph->CheckClips(Object(), faults);
}

}  // namespace Engine

template class Registered<Engine::CutoutAnimation>;
