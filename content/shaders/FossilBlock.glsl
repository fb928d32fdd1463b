// The slab round a fossil, in its world's rock. Vertices without blue are loose dirt, which rises and sinks.
#include "FossilWear.glsl"
property texture _MainTex
property texture _Specular
property texture _Gloss
property texture _Emission
property float _Scale = 1
property float _SelfLit = 0
property float _EmissionTile = 1
instanced float _VertOffsetAmount = -0.4
instanced float _DamageMaskBlend = 0
instanced float _Mossiness = -1
instanced float _Alpha = 1

const float kModelledOffset = 0.16;
const float kInsideSlab = 0.05;

vec3 Displace(vec3 position, vec3 normal, vec4 color) {
    float sunk = max(position.y + _VertOffsetAmount - kModelledOffset, kInsideSlab);
    return vec3(position.x, color.b < 0.01 ? sunk : position.y, position.z);
}

void Shade(inout Surface surface) {
    vec2 uv = surface.localPosition.xz + surface.localPosition.y;
    float loose = step(surface.vertexColor.b, 0.01);
    surface.albedo = Sample(_MainTex, uv * _Scale).rgb * surface.vertexColor.r * (1.0 + 1.3 * loose);
    surface.albedo *= 1.0 - 0.9 * CrackCover(surface.localPosition, _DamageMaskBlend);
    surface.albedo = Mossed(surface.albedo, Noise(surface.localPosition * 11.0), _Mossiness);
    surface.emission = Sample(_Emission, uv * _EmissionTile).rgb * _SelfLit * (1.0 - loose);
    if (HasTexture(_Gloss)) surface.gloss = SampleData(_Gloss, uv * _Scale).r;
    if (HasTexture(_Specular)) surface.metal = SampleData(_Specular, uv * _Scale).r;
    surface.alpha = _Alpha;
}
