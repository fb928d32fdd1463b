// The ground as it goes over a pit's rim and down into the dark.
property texture _DiffuseGround

void Shade(inout Surface surface) {
    vec2 place = surface.position.xz + surface.position.y;
    float light = smoothstep(-1.9, 0.0, surface.position.y);
    surface.albedo *= Sample(_DiffuseGround, (place - 0.5) / 5.0).rgb * 2.0 * light * light;
    surface.rim = 0.0;
}
