#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Decides what players can do in its scene, and hands out the tools when the scene says so.
class ChangePlayerControls : public Component {
public:
    bool enablePickaxe = true;
    bool allowDig = true;  ///< `enablePickaxe` has the last word.
    bool enableBrush = true;
    bool allowSweep = true;  ///< `enableBrush` has the last word.
    bool allowGrab = true;
    bool allowMovement = true;
    bool allowControls = true;
    SceneEvent sceneStart;  ///< When a new game starts here, and whenever a player joins.

    static void Describe(Description<ChangePlayerControls>& self);

    void SetPlayerControls(Ref<PlayerBehaviour> player);
    /// Also lifts this component's freeze for good.
    void SetAllPlayerControls();

    // Whatever the value, those who join later have the ability.
    void SetPlayerPickaxes(bool value);
    void SetPlayerBrushes(bool value);
    void SetPlayerGrabs(bool value);

private:
    void OnEnable() override;
    void OnStart() override;

    Sequence BeginNewGame();
    void OnPlayerAdded(Ref<PlayerBehaviour> player);
};

}  // namespace Tarnwick
