// Runs a surface shader. Instanced properties have been defined as parts of `vCustom`.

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

out vec3 vPosition, vNormal, vLocalPosition, vLocalNormal;
out vec2 vUv;
out vec4 vColor;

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
    vNormal = (aNormal / (scaleSquared + 1e-12)) * rows;

#ifdef QUADS
    gl_Position = uViewMatrix * vec4(vPosition - normalize(uEye.xyz - vPosition * uEye.w) * uPush, 1);
#else
    gl_Position = uViewMatrix * vec4(vPosition, 1);
#endif
}

#elif defined(DEPTH_ONLY)
void main() {}

#else
#include "SurfaceLighting.glsl"

in vec3 vPosition, vNormal, vLocalPosition, vLocalNormal;
in vec2 vUv;
in vec4 vColor;

// 0 opaque, 1 alpha, 2 additive.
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
    surface.toEye = normalize(uEye.xyz - vPosition * uEye.w);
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
    surface.gloss = 0.12;
    surface.metal = 0.0;
    surface.rim = 0.7;

    Shade(surface);
    surface.albedo *= vTint.rgb;
    float alpha = Saturate(surface.alpha * vTint.a);

#ifdef UNLIT
    vec3 light = surface.albedo + surface.emission;
#else
    vec3 light = Illuminate(surface) + surface.emission;
#endif
    float fog = Saturate(dot(vPosition, uForward) * uFogRamp.x + uFogRamp.y);
    light = max(mix(light, uBlend == 2 ? vec3(0) : uFogColor, fog), 0.0) * uExposure;

    float peak = max(light.r, max(light.g, light.b));
    float excess = peak * uGlowScale;
    float glow = min(0.14 * excess * excess * excess, 1.0);
#ifdef UNLIT
    vec3 color = ToScreen(min(light, 1.0));
#else
    vec3 color = ToScreen(ToneMap(light));
#endif
    oColor = uBlend == 0 ? vec4(color, glow) : vec4(color, uBlend == 1 ? 1.0 : glow) * alpha;
}
#endif
