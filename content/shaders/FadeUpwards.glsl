// Metal that is lost in the dark between two heights of its own mesh, so that it never hangs in front of the camera.
option blend Alpha
property float _FadeFrom = 2.6
property float _FadeTo = 4.4

void Shade(inout Surface surface) {
    surface.metal = 0.6;
    surface.gloss = 0.5;
    surface.alpha *= 1.0 - smoothstep(_FadeFrom, _FadeTo, surface.localPosition.y);
}
