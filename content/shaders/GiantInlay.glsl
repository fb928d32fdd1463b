// The giant's place on the floor of the deep, set in the stone like a piece of the night sky: dark blue with a slow
// shimmer of stars where the bone goes, darker still in its hollows. The mesh is pressed flat by its object's parent.
option unlit
property color _Deep = #1c2a55
property color _Glint = #e6f0ff

void Shade(inout Surface surface) {
    float bone = smoothstep(0.12, 0.5, Brightness(surface.vertexColor.rgb) * surface.vertexColor.a);
    vec3 place = surface.position;
    float wash = 0.8 + 0.45 * Noise(place * 0.9);
    // One star or none in each fifth of a cell, somewhere inside it, each twinkling in its own time.
    vec2 grid = place.xz * 5.0;
    vec2 cell = floor(grid);
    float luck = fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5);
    vec2 spot = vec2(fract(luck * 13.1), fract(luck * 71.7)) - 0.5;
    float star = step(0.5, luck) * smoothstep(0.15, 0.05, length(fract(grid) - 0.5 - spot * 0.6));
    float twinkle = 0.55 + 0.45 * sin(uTime * 1.7 + luck * 40.0);
    vec3 inlay = _Deep.rgb * wash + _Glint.rgb * star * twinkle * 1.8;
    surface.albedo = mix(_Deep.rgb * 0.45, inlay, bone);
}
