// Dark flagstones inside a brass band and a stone kerb, on a quad of any size.
property color _Slate = #39454f
property color _Brass = #dba843
property color _Kerb = #9a948c
instanced vector _Size = [1 1 0 0]

float Band(float place, float from, float to) {
    return smoothstep(from - 0.01, from + 0.01, place) * smoothstep(to + 0.01, to - 0.01, place);
}

void Shade(inout Surface surface) {
    vec2 fromMiddle = (surface.uv - 0.5) * _Size.xy;
    vec2 inside = _Size.xy * 0.5 - abs(fromMiddle);
    float edge = min(min(inside.x, inside.y), (inside.x + inside.y - 0.22) * 0.707);
    if (edge < 0.0) discard;

    float wear = 0.82 + 0.24 * Noise(surface.position * 2.5) + 0.1 * Noise(surface.position * 14.0);
    vec2 flag = abs(fract(fromMiddle / 1.4 + vec2(0.5 * floor(fromMiddle.y / 1.4 + 0.3), 0.3)) - 0.5);
    float joint = smoothstep(0.485, 0.497, max(flag.x, flag.y));
    float along = inside.x < inside.y ? fromMiddle.y : fromMiddle.x;
    float kerbJoint = smoothstep(0.46, 0.49, abs(fract(along * 1.6 + 0.5) - 0.5));
    float brass = Band(edge, 0.22, 0.27);

    vec3 color = _Slate.rgb * (1.0 - 0.3 * joint) * (0.55 + 0.45 * smoothstep(0.18, 0.42, edge));
    color = mix(color, _Kerb.rgb * (1.0 - 0.55 * kerbJoint) * (0.45 + 0.55 * smoothstep(0.0, 0.05, edge)), Band(edge, -1.0, 0.18));
    surface.albedo = mix(color, _Brass.rgb, brass) * wear;
    surface.emission = _Brass.rgb * brass * 0.15;
}
