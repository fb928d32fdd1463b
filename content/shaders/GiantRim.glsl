// The rim round the giant's place, and the marks that count its turn: pale light that swells slowly along the animal.
// Above 0, `_Swell` pushes the mesh out so that it shows round a piece drawn over it.
option unlit
property float _Swell = 0

vec3 Displace(vec3 position, vec3 normal, vec4 color) {
    return position + normal * _Swell;
}

void Shade(inout Surface surface) {
    float wave = 0.5 + 0.5 * sin(uTime * 1.2 - surface.position.x * 0.45);
    surface.albedo = vec3(1.0 + 0.35 * wave);
}
