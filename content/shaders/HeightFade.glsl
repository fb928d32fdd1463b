// Lets a tall prop turn see-through above a height in the world.
option blend Alpha
option writesDepth
property texture _MainTex
property float _Glow = 0
instanced float _HeightPosition = 10
instanced float _HeightBlur = 1
instanced float _UseFade = 0

void Shade(inout Surface surface) {
    surface.albedo *= Sample(_MainTex, surface.uv).rgb;
    surface.emission = surface.albedo * _Color.rgb * _Glow;
    surface.albedo *= 1.0 - 0.7 * min(_Glow, 1.0);
    float above = smoothstep(0.0, max(_HeightBlur, 0.01), surface.position.y - _HeightPosition);
    surface.alpha *= 1.0 - above * _UseFade;
}
