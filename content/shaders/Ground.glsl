// The floor. Its texture goes by the place in the world, so that single tiles and the merged ground look alike.
property texture _MainTex
property float _Blotches = 0.3  // Broad light and dark patches, which hide that the texture repeats.

void Shade(inout Surface surface) {
    surface.albedo = Sample(_MainTex, (surface.position.xz - 0.5) / 5.0).rgb;
    surface.albedo *= 1.0 + (Noise(surface.position * 0.3) - 0.5) * 2.0 * _Blotches;
}
