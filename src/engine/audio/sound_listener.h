#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The ears, which belong on the camera. Of several, the one enabled last hears; with none, sounds have no position.
///
/// The camera hangs far above the action, so a sound fades with its distance from the line of sight rather than from
/// the listener: what is in view is heard, however far the camera has drawn back.
class SoundListener : public Component {
public:
    /// Left and right.
    Vec2 GainAt(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
