// Soft toy-like light: wrapped diffuse, a sky and a ground colour, one highlight and a rim.
// `Receive` runs for each pixel, or with VERTEX_LIT for each vertex.

// Light reaches this far round the side that is turned away from it.
const float kWrap = 0.35;

struct Received {
    vec4 light;  // All but the sun's; w is the share of the sun's that arrives if nothing shades it.
    vec3 shine;  // How near the highlight is, how near the rim, and how much of the roof a mirror would show.
};

struct Gathered {
    vec3 light;
    vec3 direction;  // The directions to all lights, weighted by their brightness: they share one highlight.
};

float Wrapped(vec3 normal, vec3 toLight) {
    return Saturate(dot(normal, toLight) * (1.0 / (1.0 + kWrap)) + kWrap / (1.0 + kWrap));
}

void GatherLamp(inout Gathered sum, vec3 position, vec3 normal, vec4 place, vec3 color) {
    vec3 toLamp = place.xyz - position;
    float distanceSquared = dot(toLamp, toLamp) + 0.01;
    float left = max(1.0 - distanceSquared * place.w, 0.0);
    left *= left;
    toLamp *= inversesqrt(distanceSquared);
    float share = left * (0.35 + 0.65 * left) * Wrapped(normal, toLamp);
    sum.light += color * share;
    sum.direction += toLamp * share;
}

// Written out, because a software rasteriser indexes an array in a loop once for every pixel.
#define LAMP(index) if (index < LAMPS) GatherLamp(sum, position, normal, uLampPlaces[index], uLampColors[index].rgb);
#define FOUR_LAMPS(first) LAMP(first) LAMP(first + 1) LAMP(first + 2) LAMP(first + 3)

Received Receive(vec3 position, vec3 normal, vec3 toEye, float occlusion) {
    float sun = Wrapped(normal, uToSun);
    Gathered sum = Gathered(uFillColor.rgb * Wrapped(normal, uToFill.xyz), uToSun * (uSunColor.g + 1e-3));
    FOUR_LAMPS(0) FOUR_LAMPS(4) FOUR_LAMPS(8)

    float open = 0.3 + 0.7 * occlusion;
    vec3 ambient = mix(uGround, uSky, normal.y * 0.5 + 0.5);
    float facing = Saturate(dot(normal, toEye));
    float edge = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
    return Received(vec4(ambient * occlusion + sum.light * open, sun * open),
                    vec3(dot(normal, normalize(normalize(sum.direction) + toEye)),
                         edge * Saturate(8.0 - 8.0 * normal.y),  // Floors are seen at a slant too, and would turn milky.
                         2.0 * facing * normal.y - toEye.y));
}

#ifdef SHADOWED
// Where to look into the shadow map. It lies a little off the surface, which would otherwise shade itself.
vec3 ShadowPlace(vec3 position, vec3 normal) {
    return (uShadowMatrix * vec4(position + normal * (2.8 * uShadowTexel.y), 1)).xyz;
}

uniform sampler2DShadow uShadowMap;

float Unshaded(vec3 at) {
    vec2 fromCenter = abs(at.xy - 0.5);
    float strength = uShadowStrength * Saturate((0.5 - max(fromCenter.x, fromCenter.y)) * 25.0);
#ifdef VERTEX_LIT
    // Small triangles are shaded several times over, and break up a hard edge anyway.
    float lit = textureLod(uShadowMap, at, 0.0);
#else
    vec3 reach = vec3(1.0, 0.4, 0) * uShadowTexel.x;
    vec3 across = vec3(-reach.y, reach.x, 0);
    float lit = 0.25 * (textureLod(uShadowMap, at + reach, 0.0) + textureLod(uShadowMap, at - reach, 0.0) +
                        textureLod(uShadowMap, at + across, 0.0) + textureLod(uShadowMap, at - across, 0.0));
#endif
    return mix(1.0, lit, strength);
}
#endif

vec3 Reflect(Surface surface, Received received) {
    vec3 light = received.light.rgb + uSunColor * received.light.w;

    float aligned = Saturate(received.shine.x);
    float tightness = 8.0 + 60.0 * surface.gloss;
    float highlight = aligned / (tightness - tightness * aligned + aligned);
    highlight *= highlight * surface.gloss;

    // Metal mirrors a bright roof above a dark floor.
    float sheen = mix(1.0, 0.5 + 0.75 * smoothstep(-0.35, 0.45, received.shine.z), surface.metal);
    float rim = received.shine.y * surface.rim;
    return light * (surface.albedo * (sheen + rim) + 0.2 * rim +
                    highlight * mix(vec3(0.55), surface.albedo * 2.0 + 0.15, surface.metal));
}
