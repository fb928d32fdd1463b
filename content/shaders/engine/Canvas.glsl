// The interface: a plain colour, a TEXTURE, a SOLID_TEXTURE whose fourth channel is no opacity, or LETTERS.
#ifdef VERTEX
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEdge;
out vec2 vUv;
flat out vec4 vColor;
flat out vec2 vEdge;

void main() {
    gl_Position = aPosition;
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vEdge = aEdge;
}
#endif

#ifdef FRAGMENT
uniform sampler2D uTexture;
in vec2 vUv;
flat in vec4 vColor;
flat in vec2 vEdge;
out vec4 oColor;

void main() {
#if defined(LETTERS)
    oColor = vColor * clamp((texture(uTexture, vUv).r - vEdge.x) * vEdge.y + 0.5, 0.0, 1.0);
#elif defined(TEXTURE)
    vec4 texel = texture(uTexture, vUv);
    oColor = vColor * vec4(texel.rgb * texel.a, texel.a);
#elif defined(SOLID_TEXTURE)
    oColor = vColor * vec4(texture(uTexture, vUv).rgb, 1.0);
#else
    oColor = vColor;
#endif
}
#endif
