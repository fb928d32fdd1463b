// What a surface shader can use. SurfaceMain.glsl follows the shader's own text.
#include "ColorSpace.glsl"

const int kMaxLamps = 12;

// Mirrors `SceneUniforms` in src/engine/render/gl/scene_uniforms.h.
layout(std140) uniform Scene {
    mat4 uViewMatrix;
    mat4 uShadowMatrix;
    vec4 uEye;  // w is 0 for an orthographic camera, and xyz then the direction towards it.
    vec3 uForward;
    float uTime;  // Game seconds.
    vec3 uSky;
    float uExposure;
    vec3 uGround;
    float uGlowScale;
    vec3 uFogColor;
    float uPadding;
    vec2 uFogRamp;
    vec2 uShadowTexel;  // In texture coordinates and in world units.
    vec3 uToSun;
    float uShadowStrength;
    vec3 uSunColor;
    float uRealTime;
    vec4 uToFill;
    vec4 uFillColor;
    vec4 uLampPlaces[kMaxLamps];  // w is 1 / range squared.
    vec4 uLampColors[kMaxLamps];
};

#ifdef VERTEX
#define SHARED out
#else
#define SHARED in
#endif

// What differs between instances: `_Color`, and the numbers of instanced properties.
flat SHARED vec4 vTint, vCustom0, vCustom1;
#define _Color vTint

struct Surface {
    vec3 position;
    vec3 localPosition;
    vec3 localNormal;
    vec3 toEye;
    vec2 uv;
    vec4 vertexColor;

    // A shader changes these. Colours are linear.
    vec3 normal;  // Changing this or the occlusion needs `option perPixel`.
    vec3 albedo;  // Begins as the vertex colour; `_Color` is multiplied in afterwards.
    float alpha;
    vec3 emission;
    float occlusion;
    float gloss;
    float metal;
    float rim;
};

// A texture that no material sets reads as white and costs nothing. `Sample` is for colours, `SampleData` for masks.
#define HasTexture(name) name##_set
#define SampleData(name, uv) (name##_set ? texture(name, uv) : vec4(1))
#define Sample(name, uv) (name##_set ? Decode(texture(name, uv)) : vec4(1))

vec4 Decode(vec4 texel) {
    return vec4(ToLinear(texel.rgb), texel.a);
}

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.55, 0.15));
}

// Texture coordinates for a mesh that has none: its position seen along the axis that the normal is nearest to.
vec2 BoxUv(vec3 position, vec3 normal) {
    vec3 weight = abs(normal);
    return weight.y >= max(weight.x, weight.z) ? position.xz : weight.x > weight.z ? position.zy : position.xy;
}

// Smooth noise from 0 to 1 with blobs about one unit wide. Cheaper than a texture.
float Noise(vec3 point) {
    const mat3 turn = mat3(0.0, 1.6, 1.2, -1.6, 0.72, -0.96, -1.2, -0.96, 1.28);
    vec3 wave = abs(fract(point * 0.37) * 2.0 - 1.0);
    wave = wave * wave * (3.0 - 2.0 * wave);
    vec3 warped = abs(fract(turn * point * 0.23 + wave.yzx * 0.55) * 2.0 - 1.0);
    return dot(warped * warped * (3.0 - 2.0 * warped), vec3(1.0 / 3.0));
}

// Where a point of the world lies in this camera's picture, from (0, 0) at the bottom left to (1, 1) at the top right:
// the place to read a texture that another camera with the same view drew.
vec2 PictureUv(vec3 position) {
    vec4 clip = uViewMatrix * vec4(position, 1);
    return clip.xy / clip.w * 0.5 + 0.5;
}
