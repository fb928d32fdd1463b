// The rock behind the map: wavy beds in one colour, which pass by as the view travels down the shaft.
option unlit
instanced color _EmissionColor = #201810

void Shade(inout Surface surface) {
    vec2 place = surface.position.xy;
    float depth = place.y + 1.6 * sin(place.x * 0.07 + place.y * 0.05) + 0.6 * sin(place.x * 0.23);
    float bed = floor(depth * 0.2 + 0.6 * sin(depth * 0.13));
    // Gentle beds, and a soft pale rim along the top of each, so that the rock reads as layers and not as stripes.
    float shade = 0.9 + 0.2 * fract(sin(bed * 12.99) * 437.5);
    float rim = smoothstep(0.78, 1.0, fract(depth * 0.2 + 0.6 * sin(depth * 0.13)));
    // A pool of light behind the miniature in view, falling off towards the picture's edges.
    float away = length((surface.uv - 0.5) * vec2(7.0, 11.0));
    float pool = 1.5 - 0.7 * smoothstep(0.0, 1.0, away);
    // Pebbles, few and small, set in the beds.
    float pebble = smoothstep(0.8, 0.84, Noise(vec3(place * 1.3, bed)));
    // The shaft itself, behind the cable: a lighter band of rock worn smooth, with a dark seam down each side.
    float across = abs(surface.uv.x - 0.5) * 220.0;
    float shaft = 1.0 - smoothstep(5.5, 6.5, across);
    float seam = smoothstep(5.5, 6.0, across) * (1.0 - smoothstep(6.2, 7.2, across));
    float rock = mix(shade + 0.25 * rim + 0.3 * pebble, 1.15, shaft * 0.6);
    surface.albedo = _EmissionColor.rgb * rock * (1.0 - 0.35 * seam) * pool;
}
