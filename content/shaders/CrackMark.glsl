// A patch of damage for the crack camera: brightest in its middle, ragged at its rim. Patches that overlap add up.
option unlit
option blend Additive

void Shade(inout Surface surface) {
    float reach = 1.0 - length(surface.uv * 2.0 - 1.0) + (Noise(surface.position * 1.7) - 0.5) * 0.6;
    surface.alpha *= smoothstep(0.0, 0.75, reach);
}
