#pragma once

#include "engine/audio/sound_path.h"
#include "game/core/global_save.h"

namespace Engine {
class CutoutAnimation;
struct InputEvent;
}  // namespace Engine

namespace Tarnwick {

class CharSelectMain;

/// One place of character select. Its player picks a digger and a skin there, and says that they are ready.
class CharSelectSingle : public Component {
public:
    static constexpr int kNobody = -1;

    Ref<CharSelectMain> charSelectMain;
    SoundPath audioSwitch = "event:/UI/CharSelect_Switch";
    SoundPath audioSubmit = "event:/UI/CharSelect_Submit";
    Ref<SceneObject> uiPressToJoin;
    Ref<SceneObject> uiJoinKey;  ///< The keyboard's part of the hint, shown only while the keyboard can still join.
    Ref<SceneObject> uiReady;
    Ref<SceneObject> uiPlayerName;
    Ref<SceneObject> uiPressToStart;  ///< Shown to the main player once everybody is ready.
    Ref<CutoutAnimation> cutoutPortrait;

    PlayerProfile profile;  ///< Every change goes straight to the saved profile.
    int playerID = kNobody;
    bool ready = false;

    static void Describe(Description<CharSelectSingle>& self);

    bool IsFree() const { return playerID == kNobody; }
    /// Seats that input player, with the saved profile of that number.
    void Initialize(int characterID, int newPlayerID);
    /// The saved profile keeps the last choice.
    void Vacate();

    void HandleInput(const InputEvent& input);
    void ChangeCharacter(int change);
    void ChangeSkin();
    void Cancel();
    void SpawnPlayer();
    /// "Not In Use", "In Use", "SkinSelect" or "Ready".
    void SetVisuals(std::string_view state);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { StopListening(); }

    bool IsMainPlayer() const;
    /// These two tell whether the input meant something.
    bool HandleChoosing(const InputEvent& input);
    bool HandleReady(const InputEvent& input);
    void StartCooldown();
    void StopListening();

    void Choose(PlayerProfile choice, std::string_view state);
    std::string IdleAnimation() const;

    int profileNumber = 0;
    int acceptsInputFrom = 0;  ///< A frame count.
    bool initialSkinSetup = false;
    bool centeredAxis = true;
};

}  // namespace Tarnwick
