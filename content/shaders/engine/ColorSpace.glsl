// Close fits of the sRGB curve; `pow` costs a software rasteriser several times as much.
vec3 ToLinear(vec3 screen) {
    return screen * (screen * (screen * 0.3053 + 0.6822) + 0.0125);
}

vec3 ToScreen(vec3 light) {
    return light * (1.17 * inversesqrt(light + 0.0035) - 0.168);
}
