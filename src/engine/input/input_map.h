#pragma once

#include <string>
#include <vector>

#include "engine/base/description.h"
#include "engine/scene/asset.h"

namespace Engine {

/// The controls that feed one named action. An action that has negative controls is an axis, any other a button.
struct ActionBinding {
    std::string name;
    std::vector<std::string> keys;
    std::vector<std::string> negativeKeys;
    std::vector<std::string> pad;  ///< "a" is the south button, "b" east, "x" west and "y" north.
    std::vector<std::string> negativePad;

    bool IsAxis() const { return !negativeKeys.empty() || !negativePad.empty(); }

    static void Describe(Description<ActionBinding>& binding);
};

/// All actions of the game. A data asset.
class InputMap : public Resource {
public:
    float deadZone = 0.2f;  ///< The share of a stick's travel, in any direction, that reads as rest.
    std::vector<ActionBinding> actions;

    static void Describe(Description<InputMap>& map);
};

}  // namespace Engine
