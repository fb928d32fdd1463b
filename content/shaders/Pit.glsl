// The ground as it goes over a pit's rim and down into the dark, or down to a glow that crawls, as lava does.
property texture _DiffuseGround
property color _Molten = #000000  // What glows in the depths; black for none.

void Shade(inout Surface surface) {
    vec2 place = surface.position.xz + surface.position.y;
    float light = smoothstep(-1.9, 0.0, surface.position.y);
    surface.albedo *= Sample(_DiffuseGround, (place - 0.5) / 5.0).rgb * 2.0 * light * light;
    surface.rim = 0.0;

    float depth = smoothstep(-0.5, -1.9, surface.position.y);
    float drift = uTime * 0.12;
    float heat = Noise(vec3(surface.position.xz * 2.2 + vec2(drift, -drift * 0.6), drift));
    surface.emission = _Molten.rgb * depth * depth * (0.35 + 1.3 * smoothstep(0.3, 0.7, heat));
}
