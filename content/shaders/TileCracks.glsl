// Cracks that spread from the middle of a pane as `_oMax` goes from 0 to 1.
option blend Alpha
option unlit
property texture _MainTex
instanced float _oMax = 1

// Towards the eye, so that the stones on a tile don't hide them. The panes are not turned.
vec3 Displace(vec3 position, vec3 normal, vec4 color) {
    return position - uForward * (0.1 + 0.14 * normal.y);
}

#ifdef FRAGMENT
void Shade(inout Surface surface) {
    float crack = SampleData(_MainTex, surface.uv).a;
    float lip = SampleData(_MainTex, surface.uv + vec2(0, 0.025)).a;
    float reach = smoothstep(0.0, 0.12, 0.38 + 0.2 * _oMax - length(surface.uv - 0.5));
    float least = 0.62 - 0.55 * _oMax;
    float dark = smoothstep(least, least + 0.15, crack);
    float bright = smoothstep(least, least + 0.15, lip);
    surface.albedo = mix(vec3(0.6, 0.45, 0.3), vec3(0.012, 0.006, 0.004), dark);
    surface.alpha = max(dark * 0.92, bright * 0.45) * reach;
}
#endif
