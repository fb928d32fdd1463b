#pragma once

#include <deque>
#include <map>

#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_mixer.h"
#include "engine/animation/cross_fade.h"

namespace Engine {

/// A cut-out figure: plays the clips of an `.animator` file on numbered tracks, a higher track overriding a lower.
class CutoutAnimation : public Component {
public:
    float timeScale = 1;
    bool realTime = false;
    float fade = 0.1f;         ///< Seconds from one clip of a track to the next.
    std::string startingClip;  ///< Plays on track 0 from its creation, looping if the clip says so.
    /// Gives the name of each of a clip's `events`.
    Event<const std::string&> onEvent;

    static void Describe(Description<CutoutAnimation>& cutout);

    /// Replaces what the track plays and has queued.
    void SetAnimation(int track, std::string_view clip, bool loop);
    /// Follows the track's last clip when that ends its run, or, with a delay above 0, that long after it began. On an
    /// empty track the delay counts from now.
    void QueueAnimation(int track, std::string_view clip, bool loop, float delay = 0);
    /// The figure goes back to its rest pose.
    void ClearTracks();
    /// Empty if the track plays nothing.
    std::string_view CurrentAnimation(int track) const;

    void OnCreate() override;
    void OnEnable() override { ShowPose(); }
    void OnAnimate() override;
    void CheckContent(std::vector<std::string>& faults) const override;

private:
    struct Entry {
        std::string_view name;
        const Clip* clip = nullptr;  ///< None while an empty track waits out a delay.
        bool loop = false;
        float delay = 0;
        double time = 0;
    };

    struct Track {
        CrossFade<Entry> playing;
        std::deque<Entry> queue;
    };

    std::optional<Entry> EntryFor(std::string_view clip, bool loop) const;
    /// Tells whether the track is still on the move.
    bool Advance(Track& track, float seconds, std::vector<const Clip::Call*>& due) const;
    void ShowPose();

    Asset<AnimatorGraph> graph;
    std::map<int, Track> tracks;
    ClipMixer mixer;
    bool resting = false;
};

}  // namespace Engine
