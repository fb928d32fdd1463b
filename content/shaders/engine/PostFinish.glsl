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

// The edge's pixels stand in for those beyond it.
vec3 At(int x, int y) {
    ivec2 texel = clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), textureSize(uSource, 0) - 1);
    return texelFetch(uSource, texel, 0).rgb;
}

// Where the brightness steps, blends along the step. The pixel's eight neighbours are read once each, unfiltered, and
// the blend is filtered from them by hand: a software rasteriser pays for a filtered read with four plain ones.
vec3 Antialias(vec3 center) {
    vec3 s = At(0, -1), n = At(0, 1), w = At(-1, 0), e = At(1, 0);
    vec3 sw = At(-1, -1), se = At(1, -1), nw = At(-1, 1), ne = At(1, 1);
    float lc = Luma(center), ls = Luma(s), ln = Luma(n), lw = Luma(w), le = Luma(e);
    // The brightness of the four squares of two by two pixels that meet in this one.
    float bsw = (Luma(sw) + ls + lw + lc) * 0.25, bse = (Luma(se) + ls + le + lc) * 0.25;
    float bnw = (Luma(nw) + ln + lw + lc) * 0.25, bne = (Luma(ne) + ln + le + lc) * 0.25;
    float low = min(min(bsw, bse), min(bnw, bne)), high = max(max(bsw, bse), max(bnw, bne));
    if (high - low < uEdgeThreshold) return center;

    vec2 along = normalize(vec2((bnw + bne) - (bsw + bse), (bsw + bnw) - (bse + bne)) + 1e-5);
    // Half a pixel along the step to either side, between this pixel and the neighbours on that side.
    vec2 weight = abs(along) * 0.5;
    bool east = along.x > 0.0, north = along.y > 0.0;
    vec3 aheadCorner = east ? (north ? ne : se) : (north ? nw : sw);
    vec3 behindCorner = east ? (north ? sw : nw) : (north ? se : ne);
    vec3 ahead = mix(mix(center, east ? e : w, weight.x), mix(north ? n : s, aheadCorner, weight.x), weight.y);
    vec3 behind = mix(mix(center, east ? w : e, weight.x), mix(north ? s : n, behindCorner, weight.x), weight.y);
    vec3 narrow = (ahead + behind) * 0.5;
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
    vec3 east = At(1, 0), north = At(0, 1);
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
