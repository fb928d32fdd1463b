// A glowing thing that is eaten away in blotches: whole at a `_CutoffAmount` of 5, gone at 0.
option unlit
instanced float _CutoffAmount = 5

void Shade(inout Surface surface) {
    float left = _CutoffAmount - 0.01 - 4.4 * Noise(surface.localPosition * 5.0);
    if (left < 0.0) discard;
    float pulse = 1.25 + 0.3 * sin(uTime * 2.5 - length(surface.localPosition.xz) * 3.0);
    surface.albedo = mix(vec3(3.0), surface.albedo * pulse, Saturate(left * 2.0));
}
