// Shrinks the picture to a quarter, keeping what glows.
#include "WholeScreen.glsl"

#ifdef FRAGMENT
uniform vec2 uTexel;

vec3 Glow(vec2 offset) {
    vec4 pixel = textureLod(uSource, vUv + offset * uTexel, 0.0);
    return pixel.rgb * pixel.a;
}

void main() {
    oColor = vec4((Glow(vec2(-1, -1)) + Glow(vec2(1, -1)) + Glow(vec2(-1, 1)) + Glow(vec2(1, 1))) * 0.25, 1);
}
#endif
