// Adds its light to what lies behind. A half-clear mid-grey tint leaves the texture as it is.
option unlit
option blend Additive
property texture _MainTex
instanced color _TintColor = #80808080

void Shade(inout Surface surface) {
    const float midGrey = 0.216;
    vec4 texel = Sample(_MainTex, surface.uv);
    surface.albedo *= texel.rgb * _TintColor.rgb / midGrey;
    surface.alpha *= texel.a * _TintColor.a * 2.0;
}
