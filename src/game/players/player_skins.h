#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Material;
}

namespace Tarnwick {

/// One look of a digger. What has no material here stays as it is.
struct PlayerSkin {
    Asset<Material> body;
    Asset<Material> clothing;
    Asset<Material> hair;
    Asset<Material> pickAxe;
    Asset<Material> eye;

    static void Describe(Description<PlayerSkin>& self);
};

/// Dresses a figure. Its model is made in the first skin, whose materials thus tell which surface is which.
class PlayerSkins : public Component {
public:
    std::vector<PlayerSkin> savedSkins;
    int currentSkin = 0;

    static void Describe(Description<PlayerSkins>& self);

    /// Does nothing for an index that has no skin.
    void ApplySkin(int skinIndex);
    void ApplySkinEditor() { ApplySkin(currentSkin); }
};

}  // namespace Tarnwick
