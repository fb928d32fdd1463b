#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Cutscene;
}  // namespace Engine

namespace Tarnwick {

class PlayerAnimation;

/// Plays a cutscene with doubles of the real players in it. It answers the start and the end of any cutscene.
class CutscenePlayer : public Component {
public:
    Ref<Cutscene> cutscene;
    bool freezePlayers = true;
    bool hidePlayers = false;
    bool setPlayerPositionsOnComplete = false;  ///< The players end up where their doubles stood last.
    bool playOnStart = false;                   ///< As soon as a player is there and the load is over.
    SceneEvent onCutSceneStart;
    SceneEvent onCutSceneEnd;

    bool isPlaying = false;

    static void Describe(Description<CutscenePlayer>& self);

    void PlayCutScene();
    void StopCutScene();

private:
    void OnStart() override { Run(Begin()); }
    void OnLateFrame() override;

    Sequence Begin();
    void MatchPostProcessing() const;
    void SwapCharacters();
    void SetSkins() const;
    void MatchPlayersToCutscene() const;
    void CutSceneStarted() { SetPlaying(true); }
    void CutsceneStopped() { SetPlaying(false); }
    void SetPlaying(bool playing);
    std::vector<Ref<PlayerAnimation>> Doubles() const;

    Ref<SceneObject> nullObj;  ///< Stands in for those who haven't joined.
};

}  // namespace Tarnwick
