/*
 * Pairs each setting of a camera's finished picture with the name it has in the profile's
 * description; a setting added to the class needs a line of its own here to be described along
 * with the rest.
 */
#include "engine/render/post_profile.h"

#include "engine/scene/class_registry.h"

namespace Engine {

void PostProfile::Describe(Description<PostProfile>& profile) {
    profile.Field("exposure", &PostProfile::exposure);
    profile.Field("contrast", &PostProfile::contrast);
    profile.Field("saturation", &PostProfile::saturation);
    profile.Field("vignette", &PostProfile::vignette);
    profile.Field("bloomIntensity", &PostProfile::bloomIntensity);
    profile.Field("bloomThreshold", &PostProfile::bloomThreshold);
    profile.Field("antialiasing", &PostProfile::antialiasing);
    profile.Field("antialiasingPreset", &PostProfile::antialiasingPreset);
}

}  // namespace Engine

template class Registered<Engine::PostProfile>;
