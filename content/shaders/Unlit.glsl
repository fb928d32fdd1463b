// Shown as painted, whatever the light.
option unlit
property texture _MainTex
property float _Brightness = 1

void Shade(inout Surface surface) {
    vec4 texel = Sample(_MainTex, surface.uv);
    surface.albedo *= texel.rgb * _Brightness;
    surface.alpha *= texel.a;
}
