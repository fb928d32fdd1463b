/*
 * Names the ambience's fields for its description and picks the values that are in force.
 */
#include "engine/render/ambience.h"

namespace Engine {

void Ambience::Describe(Description<Ambience>& ambience) {
    ambience.Field("sky", &Ambience::sky);
    ambience.Field("ground", &Ambience::ground);
    ambience.Field("background", &Ambience::background);
    ambience.Field("fogStart", &Ambience::fogStart);
    ambience.Field("fogEnd", &Ambience::fogEnd);
}

AmbienceValues Ambience::Current() {
    AmbienceValues values;
    for (const Ref<Ambience>& ambience : FindAll<Ambience>()) {
        // Copies just the AmbienceValues part. The loop runs on, so the last enabled one wins.
        if (ambience->IsEnabled()) values = *ambience;
    }
    return values;
}

}  // namespace Engine

template class Registered<Engine::Ambience>;
