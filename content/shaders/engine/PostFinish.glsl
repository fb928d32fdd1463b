// Smooths edges, adds the bloom and grades the picture.
#include "WholeScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D uBloom;
uniform vec2 uTexel;
uniform float uBloomIntensity;
uniform float uEdgeThreshold;
uniform float uContrast;
uniform float uSaturation;
uniform float uVignette;

const float kContrastPivot = 0.42;

vec3 Near(vec2 offset) {
    return textureLod(uSource, vUv + offset * uTexel, 0.0).rgb;
}

float Luma(vec3 color) {
    return color.r * 0.35 + color.g * 0.65;
}

// Where the brightness steps, blends along the step.
vec3 Antialias(vec3 center) {
    float sw = Luma(Near(vec2(-0.5, -0.5))), se = Luma(Near(vec2(0.5, -0.5)));
    float nw = Luma(Near(vec2(-0.5, 0.5))), ne = Luma(Near(vec2(0.5, 0.5)));
    float low = min(min(sw, se), min(nw, ne)), high = max(max(sw, se), max(nw, ne));
    if (high - low < uEdgeThreshold) return center;

    vec2 along = normalize(vec2((nw + ne) - (sw + se), (sw + nw) - (se + ne)) + 1e-5);
    vec3 narrow = (Near(along * 0.5) + Near(along * -0.5)) * 0.5;
#ifdef LONG_EDGES
    vec2 far = clamp(along / (6.0 * min(abs(along.x), abs(along.y)) + 0.01), -2.0, 2.0) * 1.5;
    vec3 wide = narrow * 0.5 + (Near(far) + Near(-far)) * 0.25;
    if (Luma(wide) >= low && Luma(wide) <= high) return wide;
#endif
    return narrow;
}

// The cheap stand-in: where this pixel steps in brightness from its neighbour to the east or to the north, it takes a
// share of both. Two plain reads, no filtering; it blurs an edge by half a pixel to the north-east.
vec3 Soften(vec3 center) {
    ivec2 at = ivec2(gl_FragCoord.xy), last = textureSize(uSource, 0) - 1;
    vec3 east = texelFetch(uSource, min(at + ivec2(1, 0), last), 0).rgb;
    vec3 north = texelFetch(uSource, min(at + ivec2(0, 1), last), 0).rgb;
    float here = Luma(center);
    if (max(abs(Luma(east) - here), abs(Luma(north) - here)) < uEdgeThreshold) return center;
    return center * 0.5 + (east + north) * 0.25;
}

void main() {
    vec3 color = texelFetch(uSource, ivec2(gl_FragCoord.xy), 0).rgb;
#ifdef ANTIALIASED
    color = Antialias(color);
#elif defined(SOFTENED)
    color = Soften(color);
#endif
#ifdef BLOOMING
    color += textureLod(uBloom, vUv, 0.0).rgb * uBloomIntensity * (1.0 - 0.6 * color);
#endif
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, uSaturation);
    color = (color - kContrastPivot) * uContrast + kContrastPivot;
    vec2 fromCenter = vUv - 0.5;
    float corner = dot(fromCenter, fromCenter) * 2.0;
    oColor = vec4(color * (1.0 - uVignette * corner * sqrt(corner)), 1);
}
#endif
