// The soft shadow that a miniature on the map throws on the sheet behind it: the texture's red is how dark.
option unlit
option blend Alpha
property texture _MainTex

void Shade(inout Surface surface) {
    surface.alpha *= Sample(_MainTex, surface.uv).r;
}
