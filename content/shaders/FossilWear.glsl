// Cracks and moss, which a fossil's bone and its block show alike.

// Dark seams that widen and multiply as `damage` goes from 0 to 1.
float CrackCover(vec3 place, float damage) {
    vec2 jagged = place.xz + 0.09 * abs(fract(place.zx * 4.3) - 0.5) * 2.0;
    float first = abs(jagged.x + 0.35 * jagged.y - 0.09);
    float second = min(abs(jagged.y - 0.5 * jagged.x - 0.13), abs(abs(jagged.x - 0.3 * jagged.y) - 0.3));
    return max(step(first, 0.028 * min(damage * 2.0, 1.0) - 0.001), step(second, 0.04 * damage - 0.021));
}

// `blots` is noise from 0 to 1.
vec3 Mossed(vec3 albedo, float blots, float mossiness) {
    float depth = mix(0.12, 0.7, mossiness) - blots;
    vec3 moss = mix(vec3(0.3, 0.55, 0.05), vec3(0.05, 0.2, 0.04), Saturate(depth * 2.4));
    return mix(albedo, moss, Saturate(depth * 30.0) * step(0.001, mossiness));
}
