// The lit surface of most things: the model's own colours, with a texture, a glow and a coloured edge if wanted.
property texture _MainTex
property float _Gloss = 0
property float _Metal = 0
property float _Rim = 0.7
property float _Glow = 0  // Shines in its own colour.
property color _EmissionColor = #000000
property color _FresnelColor = #ffffff
property float _FresnelStrength = 0
property float _FrenselSize = 0.5

void Shade(inout Surface surface) {
    vec4 texel = Sample(_MainTex, surface.uv);
    surface.albedo *= texel.rgb;
    surface.alpha *= texel.a;
    surface.gloss = _Gloss;
    surface.metal = _Metal;
    surface.rim = _Rim;

    float edge = Saturate(1.0 - dot(surface.normal, surface.toEye) / max(_FrenselSize * 2.0, 0.01));
    surface.emission = _EmissionColor.rgb + surface.albedo * _Color.rgb * _Glow +
                       _FresnelColor.rgb * min(edge * edge * _FresnelStrength, 3.0);
    surface.albedo *= 1.0 - 0.7 * min(_Glow, 1.0);
}
