// Lava that creeps: rafts of dark crust drift over a bright melt. It is laid out in the world's space, so that
// pools side by side run into one another.
option unlit
property color _Melt = #ff6a1a
property color _Core = #ffd27a
property color _Crust = #2c1610

void Shade(inout Surface surface) {
    vec2 place = surface.position.xz;
    float drift = uTime * 0.1;
    float flow = Noise(vec3(place * 0.8 + vec2(drift, drift * 0.6), drift));
    float fine = Noise(vec3(place * 2.4 - vec2(drift * 0.7, drift), drift * 1.7));
    float heat = flow * 0.6 + fine * 0.4;
    vec3 melt = mix(_Melt.rgb, _Core.rgb, smoothstep(0.6, 0.85, heat)) * 1.5;
    surface.albedo = mix(melt, _Crust.rgb, smoothstep(0.44, 0.32, heat));
}
