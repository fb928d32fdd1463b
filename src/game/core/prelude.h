#pragma once

// What every file of the game starts from: the engine's names, and the enumerations that all its folders share.
// Saves hold these values as numbers.

#include "engine/scene/component.h"

namespace Tarnwick {

using namespace Engine;

/// A region of the dig. In the game this name hides the engine's `World`.
enum class World { Lab, DigSite, Mushroom, Lava, Abyss };

enum class TileName { Wall, Ground, Soft, Hard, Rock, Pit, Custom1, Bridge, Custom3, Custom4, Custom5, Null = 100 };

/// The way a bridge runs; north is up the grid.
enum class Direction { North, East, South, West };

enum class ItemType { None, Lamp, Support, Bridge, Dynamite };

enum class PlayerCharacter { None, Veza, Ravo, Voriv, Vivu };

/// The shopkeepers who wait to be rescued.
enum class HiddenPeople { LampPerson, SupportPerson, BridgePerson, BombPerson };

inline constexpr int kMostPlayers = 4;

class PlayerBehaviour;

}  // namespace Tarnwick
