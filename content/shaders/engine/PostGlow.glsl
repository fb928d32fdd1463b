// Shrinks the picture, keeping what glows.
#include "WholeScreen.glsl"

#ifdef FRAGMENT
uniform vec2 uStep;

vec3 Glow(vec2 offset) {
    vec4 pixel = textureLod(uSource, vUv + offset * uStep, 0.0);
    return pixel.rgb * pixel.a;
}

void main() {
    oColor = vec4((Glow(vec2(-1, -1)) + Glow(vec2(1, -1)) + Glow(vec2(-1, 1)) + Glow(vec2(1, 1))) * 0.25, 1);
}
#endif
