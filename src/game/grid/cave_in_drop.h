#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/scene_event.h"
#include "game/core/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnwick {

class PassOnEvent;
class TileBasic;
struct CaveInParameters;

/// A piece of the roof. Dust trickles over its cell; then it falls, crushes what stands there and becomes a tile.
class CaveInDrop : public Component {
public:
    Asset<CaveInParameters> caveInParameters;  ///< The manager's if none.
    AnimatorRef myAnimation;                   ///< Its object is hidden until the fall, which is its first state.
    Ref<PassOnEvent> tileDropAnimation;        ///< Fires as it lands.
    Ref<TileBasic> placeTileBasic;
    Ref<ParticleSystem> preDropFX;   ///< Its duration is the wait before the fall.
    Ref<ParticleSystem> postDropFX;  ///< Its duration is how long the object outlasts the landing.
    LayerMask smashTheseLayers;
    SceneEvent onLanded;  ///< Once it has come down on its cell, crushed what stood there and become a tile.

    static void Describe(Description<CaveInDrop>& self);

    Vec2 Cell() const;
    /// It goes away without landing.
    void StopDrop();

private:
    void OnEnable() override;

    Sequence Begin();
    void OnTileDropped();
    bool CanLandOn(Ref<TileBasic> tile) const;
    void CauseDamageAtCoord(Vec2 cell) const;

    bool stopped = false;
};

}  // namespace Tarnwick
