// The rock behind the map: wavy beds in one colour, which pass by as the view travels down the shaft.
option unlit
instanced color _EmissionColor = #201810

void Shade(inout Surface surface) {
    vec2 place = surface.position.xy;
    float depth = place.y + 1.6 * sin(place.x * 0.07 + place.y * 0.05) + 0.6 * sin(place.x * 0.23);
    float bed = floor(depth * 0.2 + 0.6 * sin(depth * 0.13));
    surface.albedo = _EmissionColor.rgb * (0.75 + 0.6 * fract(sin(bed * 12.99) * 437.5));
}
