// Soft toy-like light: wrapped diffuse, a sky and a ground colour, one highlight and a rim.

// Light reaches this far round the side that is turned away from it.
const float kWrap = 0.35;

struct Gathered {
    vec3 light;
    vec3 direction;  // The directions to all lights, weighted by their brightness: they share one highlight.
};

void Gather(inout Gathered sum, vec3 normal, vec3 toLight, vec3 color) {
    vec3 light = color * Saturate((dot(normal, toLight) + kWrap) * (1.0 / (1.0 + kWrap)));
    sum.light += light;
    sum.direction += toLight * (light.r + light.g + light.b);
}

void GatherLamp(inout Gathered sum, Surface surface, vec4 place, vec3 color) {
    vec3 toLamp = place.xyz - surface.position;
    float distanceSquared = dot(toLamp, toLamp);
    float left = 1.0 - distanceSquared * place.w;
    if (left > 0.0) {
        float falloff = left * left * (0.35 + 0.65 * left * left);
        Gather(sum, surface.normal, toLamp * inversesqrt(distanceSquared + 0.01), color * falloff);
    }
}

#ifdef SHADOWED
uniform sampler2DShadow uShadowMap;

float Sunlight(Surface surface) {
    vec3 at = (uShadowMatrix * vec4(surface.position + surface.normal * (2.2 * uShadowTexel.y), 1)).xyz;
    vec2 fromCenter = abs(at.xy - 0.5);
    float strength = uShadowStrength * Saturate((0.5 - max(fromCenter.x, fromCenter.y)) * 25.0);
    vec2 reach = vec2(1.0, 0.4) * uShadowTexel.x;
    float lit = textureLod(uShadowMap, vec3(at.xy + reach, at.z), 0.0) +
                textureLod(uShadowMap, vec3(at.xy - reach, at.z), 0.0) +
                textureLod(uShadowMap, vec3(at.xy + vec2(-reach.y, reach.x), at.z), 0.0) +
                textureLod(uShadowMap, vec3(at.xy + vec2(reach.y, -reach.x), at.z), 0.0);
    return mix(1.0, lit * 0.25, strength);
}
#else
float Sunlight(Surface surface) {
    return 1.0;
}
#endif

// Written out, because a software rasteriser indexes an array in a loop once for every pixel.
#define LAMP(index) GatherLamp(sum, surface, uLampPlaces[index], uLampColors[index].rgb);
#define FOUR_LAMPS(first) if (uLampCount > first) { LAMP(first) LAMP(first + 1) LAMP(first + 2) LAMP(first + 3) }

vec3 Illuminate(Surface surface) {
    vec3 normal = surface.normal;
    Gathered sum = Gathered(vec3(0), vec3(0, 1e-4, 0));
    Gather(sum, normal, uToSun, uSunColor * Sunlight(surface));
    Gather(sum, normal, uToFill.xyz, uFillColor.rgb);
    FOUR_LAMPS(0) FOUR_LAMPS(4) FOUR_LAMPS(8) FOUR_LAMPS(12)

    vec3 ambient = mix(uGround, uSky, normal.y * 0.5 + 0.5);
    vec3 direct = sum.light * (0.3 + 0.7 * surface.occlusion);
    vec3 light = ambient * surface.occlusion + direct;

    float facing = Saturate(dot(normal, surface.toEye));
    float edge = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
    // Floors are seen at a slant too, and would turn milky.
    float rim = edge * surface.rim * Saturate(8.0 - 8.0 * normal.y);

    float aligned = Saturate(dot(normal, normalize(normalize(sum.direction) + surface.toEye)));
    float tightness = 8.0 + 60.0 * surface.gloss;
    float highlight = aligned / (tightness - tightness * aligned + aligned);
    highlight *= highlight * surface.gloss;

    // Metal mirrors a bright roof above a dark floor.
    float mirrored = 2.0 * facing * normal.y - surface.toEye.y;
    float sheen = mix(1.0, 0.5 + 0.75 * smoothstep(-0.35, 0.45, mirrored), surface.metal);

    return light * (surface.albedo * sheen + (surface.albedo + 0.2) * rim) +
           direct * highlight * mix(vec3(0.7), surface.albedo * 2.5 + 0.2, surface.metal);
}
