// Molten rock that crawls under its crust: the model's colour where it has cooled, glowing where it is hot.
property color _Hot = #ff4a0c
property color _Core = #ffb347
property float _Flow = 0.15  // How fast it crawls.
property float _Scale = 2.5  // Blobs across a unit.

void Shade(inout Surface surface) {
    float drift = uTime * _Flow;
    vec3 place = surface.position * _Scale;
    float broad = Noise(place + vec3(drift, drift * 0.7, -drift * 0.4));
    float fine = Noise(place * 2.6 - vec3(drift * 1.6, drift, drift * 0.9));
    float heat = smoothstep(0.32, 0.68, broad * 0.7 + fine * 0.3);
    float core = smoothstep(0.6, 0.78, broad * 0.45 + fine * 0.55);
    surface.emission = mix(_Hot.rgb, _Core.rgb, core) * (0.25 + 1.6 * heat);
    surface.albedo *= 1.0 - heat;
    surface.rim = 0.0;
}
