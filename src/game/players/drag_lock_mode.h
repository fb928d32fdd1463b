#pragma once

namespace Tarnwick {

/// What a player holds still of the thing that they drag.
enum class DragLockMode { No_Lock, Lock_Position, Lock_Rotation };

}  // namespace Tarnwick
