// The lit surface of most things: the model's own colours, with a texture, a glow and a coloured edge if wanted.
option tintScalesAlbedo
property texture _MainTex
property float _Gloss = 0
property float _Metal = 0
property float _Rim = 0.7
property float _Glow = 0  // Shines in its own colour.
property color _EmissionColor = #000000
property color _FresnelColor = #ffffff
property float _FresnelStrength = 0
property float _FrenselSize = 2  // The smaller, the further in from the edge.

void Shade(inout Surface surface) {
    vec4 texel = Sample(_MainTex, surface.uv);
    surface.albedo *= texel.rgb;
    surface.alpha *= texel.a;
    surface.gloss = _Gloss;
    surface.metal = _Metal;
    surface.rim = _Rim;

    float edge = pow(clamp(1.0 - dot(surface.normal, surface.toEye), 0.001, 1.0), _FrenselSize);
    surface.emission = _EmissionColor.rgb + surface.albedo * _Color.rgb * _Glow +
                       _FresnelColor.rgb * min(edge * _FresnelStrength, 3.0);
    surface.albedo *= 1.0 - 0.7 * min(_Glow, 1.0);
}
