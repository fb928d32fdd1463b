// Behind the map: the expedition's survey of the shaft, inked on a long sheet of paper in the colour of the world it
// passes through. The sheet travels with the view, while its drawing rolls by as the view goes down the shaft.
option unlit
instanced color _EmissionColor = #201810

// How far a point is from the nearest line of a ruling, in pixels: 0 on the line.
float FromLine(float place, float spacing) {
    float across = abs(fract(place / spacing + 0.5) - 0.5) * spacing;
    return across / max(fwidth(place), 1e-4);
}

// A line of ink this many pixels wide, softened over one pixel.
float Ink(float pixels, float width) {
    return 1.0 - smoothstep(width * 0.5, width * 0.5 + 1.0, pixels);
}

void Shade(inout Surface surface) {
    vec2 place = surface.position.xy;
    vec3 paper = _EmissionColor.rgb;

    // The paper: broad stains, a fine fibre, and creases where it was folded for the journey.
    float stain = 0.86 + 0.22 * Noise(vec3(place * 0.045, 3.0)) + 0.08 * Noise(vec3(place * 0.17, 7.0));
    float fibre = 0.97 + 0.06 * Noise(vec3(place.x * 2.5, place.y * 0.35, 1.0));
    float fold = fract(place.y / 75.0);
    float crease = 1.0 - 0.12 * (1.0 - smoothstep(0.0, 0.012, fold)) + 0.05 * smoothstep(0.012, 0.05, fold) *
                   (1.0 - smoothstep(0.05, 0.2, fold));
    // Foxing: small brown spots where the damp got in.
    float spots = smoothstep(0.83, 0.9, Noise(vec3(place * 0.6, 13.0))) * smoothstep(0.5, 0.7, Noise(vec3(place * 0.05, 2.0)));
    float shade = stain * fibre * crease * (1.0 - 0.25 * spots);

    // The surveyor's squares, a fine ruling and a bolder one, and the contour lines of the ground drawn over them.
    float grid = 0.25 * Ink(min(FromLine(place.x, 4.0), FromLine(place.y, 4.0)), 0.8) +
                 0.45 * Ink(min(FromLine(place.x, 20.0), FromLine(place.y, 20.0)), 1.2);
    float height = 6.0 * Noise(vec3(place * 0.035, 11.0)) + 2.0 * Noise(vec3(place * 0.09, 5.0));
    float contour = 0.5 * Ink(FromLine(height, 0.6), 1.0) + 0.5 * Ink(FromLine(height, 3.0), 1.8);

    // The shaft, ruled down the middle between two lines with a depth mark every two units and a longer one every ten.
    float across = abs(place.x);
    float walls = Ink(abs(across - 6.0) / max(fwidth(across), 1e-4), 1.6);
    float outside = step(6.0, across) * (1.0 - step(7.6, across));
    float ticks = outside * Ink(FromLine(place.y, 2.0), 1.2) * (1.0 - step(6.8, across));
    ticks = max(ticks, outside * Ink(FromLine(place.y, 10.0), 1.6));
    float worn = (1.0 - smoothstep(5.0, 6.0, across)) * 0.12;

    // Ink pale as pencil on the toned paper, which keeps the miniatures the brightest things on the sheet.
    float drawn = max(max(0.55 * grid, 0.45 * contour), 0.8 * max(walls, ticks));
    vec3 ink = mix(paper * 2.4, vec3(0.42, 0.36, 0.28), 0.35);
    vec3 sheet = mix(paper * shade * (1.0 + worn), ink, drawn * 0.55);

    // A pool of light behind the miniature in view, and edges browned with age.
    float away = length((surface.uv - 0.5) * vec2(7.0, 11.0));
    float pool = 1.45 - 0.75 * smoothstep(0.0, 1.0, away);
    surface.albedo = sheet * pool;
}
