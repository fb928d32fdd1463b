#pragma once

namespace Engine {

/// Hands back to the system the pages that the heap holds but no longer uses, which it otherwise keeps for later
/// allocations. Worth its cost after a load or a world's end, when much has just been let go.
void ReturnFreedMemory();

}  // namespace Engine
