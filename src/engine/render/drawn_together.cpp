/*
 * Explicitly instantiates `Registered` for `DrawnTogether`, which emits its members without any
 * caller.
 */
#include "engine/render/drawn_together.h"

template class Registered<Engine::DrawnTogether>;
