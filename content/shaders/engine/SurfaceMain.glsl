// Runs a surface shader. Instanced properties have been defined as parts of `vCustom`.
#include "SurfaceLighting.glsl"

SHARED vec3 vPosition, vNormal, vLocalPosition, vLocalNormal, vShadowPlace;
SHARED vec2 vUv;
SHARED vec4 vColor, vLight, vShineAndFog;

vec3 ToEye(vec3 position) {
    return normalize(uEye.xyz - position * uEye.w);
}

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat3x4 aPlacement;  // The upper three rows of the object's matrix.
layout(location = 7) in vec4 aTint;
layout(location = 8) in vec4 aCustom0;
layout(location = 9) in vec4 aCustom1;

// Moves vertices away from the eye without moving them on the screen.
uniform float uPush;

void main() {
    vTint = aTint;
    vCustom0 = aCustom0;
    vCustom1 = aCustom1;
    vLocalPosition = aPosition;
    vLocalNormal = aNormal;
    vUv = aUv;
    vColor = aColor;

#ifdef DISPLACED
    vPosition = vec4(Displace(aPosition, aNormal, aColor), 1) * aPlacement;
#else
    vPosition = vec4(aPosition, 1) * aPlacement;
#endif
    mat3 rows = mat3(aPlacement);
    vec3 scaleSquared = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
    vNormal = normalize((aNormal / (scaleSquared + 1e-12)) * rows + 1e-12);

    vShineAndFog.w = dot(vPosition, uForward) * uFogRamp.x + uFogRamp.y;
#ifdef VERTEX_LIT
    Received received = Receive(vPosition, vNormal, ToEye(vPosition), aColor.a);
    vLight = received.light;
    vShineAndFog.xyz = received.shine;
#endif
#ifdef SHADOWED
    vShadowPlace = ShadowPlace(vPosition, vNormal);
#endif

#ifdef QUADS
    gl_Position = uViewMatrix * vec4(vPosition - ToEye(vPosition) * uPush, 1);
#else
    gl_Position = uViewMatrix * vec4(vPosition, 1);
#endif
}

#elif defined(DEPTH_ONLY)
void main() {}

#else
const int kOpaque = 0, kAlpha = 1, kAdditive = 2;
uniform int uBlend;

// An opaque pixel's fourth channel tells the bloom how much it glows.
out vec4 oColor;

// Leaves dim colours as they were painted, and rolls bright ones off towards white.
vec3 ToneMap(vec3 light) {
    const float knee = 0.55;
    vec3 over = max(light - knee, 0.0);
    return min(light, knee) + over * (1.0 - knee) / (over + (1.0 - knee));
}

void main() {
    Surface surface;
    surface.position = vPosition;
    surface.localPosition = vLocalPosition;
    surface.localNormal = vLocalNormal;
    surface.toEye = ToEye(vPosition);
    surface.uv = vUv;
    surface.vertexColor = vColor;
    surface.normal = normalize(vNormal);
    surface.albedo = vColor.rgb;
    surface.emission = vec3(0);
#ifdef QUADS
    surface.alpha = vColor.a;
    surface.occlusion = 1.0;
#else
    surface.alpha = 1.0;
    surface.occlusion = vColor.a;
#endif
    surface.gloss = 0.0;
    surface.metal = 0.0;
    surface.rim = 0.7;

    Shade(surface);
    surface.albedo *= vTint.rgb;
    float alpha = Saturate(surface.alpha * vTint.a);

#ifdef UNLIT
    vec3 light = surface.albedo + surface.emission;
#else
#ifdef VERTEX_LIT
    Received received = Received(vLight, vShineAndFog.xyz);
#else
    Received received = Receive(vPosition, surface.normal, surface.toEye, surface.occlusion);
#endif
#ifdef SHADOWED
    received.light.w *= Unshaded(vShadowPlace);
#endif
    vec3 light = Reflect(surface, received) + surface.emission;
#endif
    light = max(mix(light, uBlend == kAdditive ? vec3(0) : uFogColor, Saturate(vShineAndFog.w)), 0.0) * uExposure;

    float peak = max(light.r, max(light.g, light.b));
    float excess = peak * uGlowScale;
    float glow = min(0.14 * excess * excess * excess, 1.0);
#ifdef UNLIT
    vec3 color = ToScreen(min(light, 1.0));
#else
    vec3 color = ToScreen(ToneMap(light));
#endif
    oColor = uBlend == kOpaque ? vec4(color, glow) : vec4(color, uBlend == kAlpha ? 1.0 : glow) * alpha;
}
#endif
