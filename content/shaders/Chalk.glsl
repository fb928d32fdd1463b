// A bone drawn in chalk. The mesh is pressed flat by its object's parent; hollows and dark paint stay bare.
option unlit
property color _Slate = #27333c
property float _Swell = 0  // Above 0 it draws the line round the bone, this wide.
instanced float _MaskPower = 1.5
instanced float _Pan = 0

vec3 Displace(vec3 position, vec3 normal, vec4 color) {
    return position + normal * _Swell;
}

void Shade(inout Surface surface) {
    float filled = Saturate((_MaskPower - 1.5) / 3.5);
    // Past full, a piece waits above the outline to snap in, and the chalk shines.
    float eager = Saturate((_MaskPower - 5.0) / 3.0);
    float hatch = abs(fract((surface.position.x + surface.position.z) * 9.0 + _Pan) * 2.0 - 1.0);
    float bone = smoothstep(0.12, 0.5, Brightness(surface.vertexColor.rgb) * surface.vertexColor.a);
    float cover = _Swell > 0.0 ? 1.0 : bone * mix(0.1 + 0.3 * smoothstep(0.3, 0.7, hatch), 0.8, filled);
    float grain = 0.7 + 0.4 * Noise(surface.position * 45.0);
    surface.albedo = mix(_Slate.rgb, vec3(grain), cover) * (1.0 + 0.5 * eager * cover);
}
