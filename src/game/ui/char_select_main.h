#pragma once

#include "game/core/singleton.h"

namespace Engine {
class TextLabel;
}  // namespace Engine

namespace Tarnwick {

class CharSelectSingle;
class StartScreen;

/// The panel of the title scene on which players join and choose their diggers.
class CharSelectMain : public Singleton<CharSelectMain> {
public:
    Ref<StartScreen> startScreen;
    std::vector<Ref<CharSelectSingle>> selectors;  ///< From left to right. Each edits the saved profile of its index.

    std::vector<int> activePlayerIDs;  ///< Input players, in the order of joining.

    /// The foot of the page names what the confirm button does next: join while the plinths are empty, ready while
    /// somebody is still choosing, and set off once all are ready.
    Ref<TextLabel> confirmHint;
    std::string joinText = "Join";
    std::string readyText = "Ready";
    std::string setOffText = "Set off!";
    /// The hints for choosing a digger and its outfit, which go while everybody is ready and nobody can choose.
    std::vector<Ref<SceneObject>> choosingHints;

    static void Describe(Description<CharSelectMain>& self);

    void OnPlayerJoin(int playerID);
    /// Frees that player's slot. One who has not joined is ignored.
    void OnPlayerQuit(int playerID);
    /// -1 when all are taken.
    int GetAvailableSlot() const;
    bool EverybodyIsReady() const;
    /// Then a free slot can only be taken with a gamepad. The keyboard shares the seat of a gamepad only when there
    /// are four, and then either of them joining takes that seat for both.
    bool KeyboardHasJoined() const;
    /// Does nothing until everybody is ready.
    void StartGame();

private:
    void OnFrame() override;

    int SlotOf(int playerID) const;
    void SpawnPlayers();
    void ReturnToTitle();
};

}  // namespace Tarnwick
