// A bell-shaped blur along one direction.
#include "WholeScreen.glsl"

#ifdef FRAGMENT
uniform vec2 uStep;
// Seven: the middle, then the steps out from it, one pair each way.
uniform int uReads;

const float kSteps[4] = float[](0.0, 1.45, 3.4, 5.4);
const float kWeights[4] = float[](0.17, 0.25, 0.115, 0.05);

// A software rasteriser writes out the whole of its filtering for every texture read, which is slow to compile. A
// loop whose length the compiler can't see keeps one read; on a target this small it costs next to nothing.
void main() {
    vec4 sum = vec4(0);
    for (int i = 0; i < uReads; ++i) {
        int pair = (i + 1) >> 1;
        float side = (i & 1) == 1 ? 1.0 : -1.0;
        sum += textureLod(uSource, vUv + uStep * (kSteps[pair] * side), 0.0) * kWeights[pair];
    }
    oColor = sum;
}
#endif
