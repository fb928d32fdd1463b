// Ivory under smears of its world's rock, cracks and moss.
#include "FossilWear.glsl"
property texture _DirtyTex
instanced float _DirtBlend = 0
instanced float _DamageMaskBlend = 0
instanced float _Mossiness = -1
instanced float _Flash = 0
instanced float _Alpha = 1

void Shade(inout Surface surface) {
    float blots = Noise(surface.localPosition * 11.0);
    vec3 dirt = Sample(_DirtyTex, surface.localPosition.xz).rgb * 1.7;
    // The last two layers are 0.43 and 0.48, and must look far apart.
    float dirtiness = _DirtBlend + 3.0 * max(_DirtBlend - 0.43, 0.0);
    float smear = Saturate((dirtiness * 0.85 - blots) * 14.0 + 0.5) * Saturate(dirtiness * 5.0);
    surface.albedo = mix(surface.albedo, dirt, max(smear * 0.82, dirtiness * dirtiness * 0.6));
    surface.albedo *= 1.0 - 0.95 * CrackCover(surface.localPosition, _DamageMaskBlend);
    surface.albedo = Mossed(surface.albedo, blots, _Mossiness);
    surface.gloss = 0.35 * (1.0 - Saturate(dirtiness * 2.0));
    // A little light of its own keeps bone the brightest thing in a dim cave.
    surface.emission = surface.albedo * (vec3(0.15, 0.13, 0.09) + _Flash * vec3(1.6, 1.3, 0.7));
    surface.alpha = _Alpha;
}
