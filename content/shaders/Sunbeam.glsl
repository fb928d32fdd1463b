// A shaft of daylight: an open tube that thins out towards its outline, its top and the floor.
option unlit
option blend Additive

void Shade(inout Surface surface) {
    float facing = abs(dot(normalize(surface.normal.xz), normalize(surface.toEye.xz)));
    float streaks = 0.5 + Noise(vec3(surface.localPosition.xz * 5.0, uTime * 0.25));
    float height = surface.position.y;
    surface.alpha *= facing * facing * facing * streaks * smoothstep(0.0, 0.9, height) * (1.0 - smoothstep(1.5, 4.5, height));
}
