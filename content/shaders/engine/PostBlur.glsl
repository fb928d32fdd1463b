// A bell-shaped blur along one direction.
#include "WholeScreen.glsl"

#ifdef FRAGMENT
uniform vec2 uStep;

vec4 Pair(float steps) {
    return textureLod(uSource, vUv + uStep * steps, 0.0) + textureLod(uSource, vUv - uStep * steps, 0.0);
}

void main() {
    oColor = textureLod(uSource, vUv, 0.0) * 0.17 + Pair(1.45) * 0.25 + Pair(3.4) * 0.115 + Pair(5.4) * 0.05;
}
#endif
