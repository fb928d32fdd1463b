// The floor. Its texture goes by the place in the world, so that single tiles and the merged ground look alike.
property texture _MainTex  // Its opacity is the shape of the cracks: least along the middles of the widest.
property float _Blotches = 0.3  // Broad light and dark patches, which hide that the texture repeats.
// Lit where the floor is cracked: a picture of the same view, drawn by the crack camera.
property texture _DamageMask
property float _CrackDepth = 0.16    // How much of the floor's colour is left deep in a crack.
property color _CrackGlow = #000000  // What shines up from deep in the cracks, where a world is hot below.
// How brightly the texture's own hot seams shine: whatever in it is a strong red or orange. They glow in broad
// patches that breathe slowly, so that the floor is not lit alike all over and its repeats don't show.
property float _SeamGlow = 0

void Shade(inout Surface surface) {
    vec4 ground = Sample(_MainTex, (surface.position.xz - 0.5) / 5.0);
    surface.albedo = ground.rgb;
    float blotch = Noise(surface.position * 0.3);
    surface.albedo *= 1.0 + (blotch - 0.5) * 2.0 * _Blotches;
    if (_SeamGlow > 0.0) {
        float hot = Saturate((ground.r - 2.0 * ground.g - ground.b) * 8.0);
        float warm = smoothstep(0.46, 0.62, blotch) * (0.75 + 0.25 * sin(uTime * 1.1 + blotch * 14.0));
        surface.emission += ground.rgb * hot * warm * _SeamGlow;
    }
    if (HasTexture(_DamageMask)) {
        float damage = texture(_DamageMask, PictureUv(surface.position)).r;
        float crack = 1.0 - ground.a;
        // As the damage grows the threshold falls: the wide cracks open first, widen, and the fine ones join them.
        float least = 1.02 - 0.85 * damage;
        float open = smoothstep(least, least + 0.12, crack);
        float rim = (smoothstep(least - 0.18, least, crack) - open) * Saturate(damage * 4.0);
        // The floor's own colour, darkened, so that the cracks suit every world; dust dulls the broken patch.
        vec3 broken = surface.albedo * (1.0 - 0.18 * Saturate(damage * 2.0));
        surface.albedo = mix(broken * (1.0 + 0.35 * rim), surface.albedo * _CrackDepth, open);
        surface.emission += _CrackGlow.rgb * open * damage;
    }
}
