// A round spot that thins out towards the edge of its quad.
option unlit
option blend Alpha
property float _Softness = 1

void Shade(inout Surface surface) {
    surface.alpha *= smoothstep(0.0, _Softness, 1.0 - length(surface.uv * 2.0 - 1.0));
}
