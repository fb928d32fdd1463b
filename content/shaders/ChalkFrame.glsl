// The corners of an outline's place, on a quad. They grow together as the outline fills.
option unlit
option blend Alpha
instanced vector _Size = [1 1 0 0]
instanced float _MaskPower = 1.5

void Shade(inout Surface surface) {
    float filled = Saturate((_MaskPower - 1.5) / 3.5);
    vec2 inside = (0.5 - abs(surface.uv - 0.5)) * _Size.xy;
    float line = smoothstep(0.024, 0.012, abs(min(inside.x, inside.y) - 0.04));
    float reach = mix(0.16, max(_Size.x, _Size.y), filled * filled);
    surface.alpha *= line * step(max(inside.x, inside.y), reach) * mix(0.35, 1.0, filled);
    surface.albedo *= 1.0 + 0.4 * filled + 0.6 * Saturate((_MaskPower - 5.0) / 3.0);
}
